/*
 * Takes quantiles by nearest rank, without interpolation.
 */
#include "Latencies.h"

#include <algorithm>
#include <cmath>

namespace bench {

double Latencies::Quantile(double share) {
    if (samples.empty()) {
        return 0;
    }
    if (!sorted) {
        std::ranges::sort(samples);
        sorted = true;
    }
    // Ranks count from 1: with 10 samples, 0.95 gives 9.5, so rank 10; share 0 is raised to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double Latencies::Max() {
    return Quantile(1.0);
}

}  // namespace bench
