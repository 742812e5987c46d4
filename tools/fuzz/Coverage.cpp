// Coverage for libFuzzer from g++'s instrumentation. g++ calls one function at each branch of the code; this turns
// the pair of the last two branches into a counter of libFuzzer's, as its own instrumentation would.
#include <cstddef>
#include <cstdint>

extern "C" void __sanitizer_cov_8bit_counters_init(std::uint8_t* start, std::uint8_t* stop);

namespace {

constexpr std::size_t CounterCount = 1 << 16;
alignas(64) std::uint8_t counters[CounterCount];
thread_local std::uintptr_t previous = 0;

[[maybe_unused]] const bool registered = (__sanitizer_cov_8bit_counters_init(counters, counters + CounterCount), true);

}  // namespace

extern "C" __attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::uintptr_t current = ((place ^ (place >> 16)) * 0x9E3779B97F4A7C15ull) >> 48;
    ++counters[(current ^ previous) % CounterCount];
    previous = current >> 1;
}

// g++ reports comparisons of floating-point numbers too, which libFuzzer has no use for.
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
