#include "engine/upravy.h"

namespace kex {

void ZmenJmeno(TPostava& postava, std::string_view bajty) {
  const std::string_view jmeno = bajty.substr(0, postava.jmeno.capacity);
  // The name the record already holds stays as it is, its length byte included.
  if (jmeno != postava.jmeno.text()) postava.jmeno.assign(jmeno);
}

void ZmenPresvedceni(TPostava& postava, int polozka) {
  if (polozka < 0 || polozka > 4) return;
  postava.presvedceni = static_cast<std::uint8_t>(polozka + 1);
  // The same limits as the alignment roll: an Elf is never ZkZ, a Kroll never ZkD.
  if (postava.rasa == Elf && postava.presvedceni == 5) postava.presvedceni = 4;
  if (postava.rasa == Kroll && postava.presvedceni == 1) postava.presvedceni = 2;
}

void ZmenPohlavi(TPostava& postava, int polozka) {
  if (polozka < 0 || polozka > 1) return;
  postava.pohlavi = static_cast<std::uint8_t>(polozka);
}

}  // namespace kex
