#include "formats/percentile.h"

namespace kex::formats {

std::optional<std::uint32_t> PercentileCache::tenths(const TPostava& p, const std::optional<std::int64_t>& vx) {
  const auto klic = static_cast<std::uint16_t>(p.rasa << 8U | p.povolani);
  auto it = odds_.find(klic);
  if (it == odds_.end()) {
    Odds o{SpoctiSance(p.rasa, p.povolani), {}};
    if (o.sance) {
      // The exact share is the same for each record of a value; rounded once here.
      std::uint64_t pod = 0;
      for (const std::uint64_t pocet : o.sance->vx.pocty) {
        o.desetiny.push_back(DesetinyProcenta(pod, o.sance->vx.celkem));
        pod += pocet;
      }
    }
    it = odds_.emplace(klic, std::move(o)).first;
  }
  const Odds& o = it->second;
  // A record some roll gives has the VX of that roll, within the odds.
  if (!vx || !HodDa(p, o.sance)) return std::nullopt;
  return o.desetiny[static_cast<std::size_t>(*vx - o.sance->vx.od)];
}

void appendTenths(std::string& out, std::uint32_t tenths) {
  out += std::to_string(tenths / 10);
  out += '.';
  out += static_cast<char>('0' + tenths % 10);
}

}  // namespace kex::formats
