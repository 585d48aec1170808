#include "engine/upravy.h"

#include "model/konst.h"

namespace kex {

void ZmenJmeno(TPostava& postava, std::string_view bajty) {
  const std::string_view jmeno = bajty.substr(0, postava.jmeno.capacity);
  // The name the record already holds stays as it is, its length byte included.
  if (jmeno != postava.jmeno.text()) postava.jmeno.assign(jmeno);
}

void ZmenPresvedceni(TPostava& postava, int polozka) {
  if (polozka < 0 || polozka >= PocetPresvedceni) return;
  postava.presvedceni = PresvedceniProRasu(postava.rasa, static_cast<std::uint8_t>(polozka + 1));
}

void ZmenPohlavi(TPostava& postava, int polozka) {
  if (polozka < 0 || polozka >= PocetPohlavi) return;
  postava.pohlavi = static_cast<std::uint8_t>(polozka);
}

}  // namespace kex
