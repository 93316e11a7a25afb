#include "console/terminal/terminal_check.hpp"

#include <curses.h>
#include <term.h>

#include <cstdlib>

#include "runtime/charset/quoted_text.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {
namespace {

bool present(const char* capability) { return capability != nullptr && capability != reinterpret_cast<char*>(-1); }

std::string* collectedBytes = nullptr;

int collectByte(int byte) {
  collectedBytes->push_back(static_cast<char>(byte));
  return byte;
}

}  // namespace

std::optional<std::string> terminalSetupProblem(int fd, const UserCharset& charset) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return "TERM ist nicht gesetzt";
  const std::string type = "Terminaltyp " + quotedUserText(charset.toUtf8(term));
  int status = 0;
  if (setupterm(term, fd, &status) != OK) {
    if (status < 0) return "Keine Terminalbeschreibung (terminfo) gefunden";
    return type + " ist unbekannt oder zu allgemein";
  }
  const bool addressable = present(tigetstr("cup"));
  // Only the description was loaded, to look at it; curses loads it again for itself.
  del_curterm(cur_term);
  if (!addressable) return type + " kann den Cursor nicht setzen";
  return std::nullopt;
}

std::string leavingBytes(int fd) {
  const char* term = std::getenv("TERM");
  int status = 0;
  if (term == nullptr || setupterm(term, fd, &status) != OK) return {};
  std::string bytes = capabilityBytes("sgr0");
  const std::string leaveScreen = capabilityBytes("rmcup");
  bytes += leaveScreen.empty() ? capabilityBytes("clear") : leaveScreen;
  bytes += capabilityBytes("cnorm");
  // Curses loads the description again for itself.
  del_curterm(cur_term);
  return bytes;
}

std::string capabilityBytes(const char* name) {
  const char* value = tigetstr(name);
  if (!present(value)) return {};
  std::string bytes;
  collectedBytes = &bytes;
  tputs(value, 1, collectByte);
  collectedBytes = nullptr;
  return bytes;
}

}  // namespace zelkamo
