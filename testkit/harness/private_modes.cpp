#include "testkit/harness/private_modes.hpp"

#include <string>

namespace zelkamo::testing {
namespace {

constexpr std::string_view privateIntroducer = "\x1b[?";

/// Whether the parameters of one sequence ("1000;1006") name `mode`.
bool names(std::string_view parameters, int mode) {
  const std::string wanted = std::to_string(mode);
  while (!parameters.empty()) {
    const std::size_t end = parameters.find(';');
    if (parameters.substr(0, end) == wanted) return true;
    if (end == std::string_view::npos) break;
    parameters.remove_prefix(end + 1);
  }
  return false;
}

/// Calls `each` with the parameters and the final byte ('h' or 'l') of every
/// DECSET and DECRST sequence of the output, in order.
template <typename Each>
void forEachModeSequence(std::string_view output, Each each) {
  for (std::size_t at = output.find(privateIntroducer); at != std::string_view::npos;
       at = output.find(privateIntroducer, at + 1)) {
    const std::size_t first = at + privateIntroducer.size();
    const std::size_t final = output.find_first_not_of("0123456789;", first);
    if (final == std::string_view::npos) break;
    const char command = output[final];
    if (command == 'h' || command == 'l') each(output.substr(first, final - first), command);
  }
}

}  // namespace

bool privateModeOn(std::string_view output, int mode) {
  bool on = false;
  forEachModeSequence(output, [&](std::string_view parameters, char command) {
    if (names(parameters, mode)) on = command == 'h';
  });
  return on;
}

bool privateModeSwitched(std::string_view output, int mode, char command) {
  bool switched = false;
  forEachModeSequence(output, [&](std::string_view parameters, char each) {
    switched = switched || (each == command && names(parameters, mode));
  });
  return switched;
}

}  // namespace zelkamo::testing
