#include "engine/upravy.h"

namespace kex {

void ZmenJmeno(TPostava& postava, std::string_view bajty) { postava.jmeno.assign(bajty); }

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
