/*
 * Answers questions about a terminal from its terminfo description, before curses is set up. The
 * checks and the leaving bytes each load the description with setupterm, read it and free it
 * again, while capabilityBytes reads whichever description is currently loaded. Capability strings
 * pass through tputs into a string instead of going to the terminal.
 */
#include "console/terminal/terminal_check.hpp"

#include <curses.h>
#include <term.h>

#include <cstdlib>

#include "console/terminal/terminal_channels.hpp"
#include "runtime/charset/quoted_text.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {
namespace {

// tigetstr has two failure values: null for a capability the terminal lacks, and -1 for a name
// that is not a string capability.
bool present(const char* capability) { return capability != nullptr && capability != reinterpret_cast<char*>(-1); }

/// What the terminal description of TERM says about the terminal `fd`.
enum class Description { TermUnset, NoDatabase, UnknownType, WithoutCursorAddressing, Usable };

Description describedTerminal(const char* term, int fd) {
  if (term == nullptr || *term == '\0') return Description::TermUnset;
  int status = 0;
  // Because a status pointer is passed, setupterm returns an error instead of printing a message
  // and ending the process. A negative status means that no database was found.
  if (setupterm(term, fd, &status) != OK) return status < 0 ? Description::NoDatabase : Description::UnknownType;
  const bool addressable = present(tigetstr("cup"));
  // Only the description was loaded, to look at it; curses loads it again for itself.
  del_curterm(cur_term);
  return addressable ? Description::Usable : Description::WithoutCursorAddressing;
}

// tputs hands its callback nothing but the byte, so the target string is passed through this
// pointer, which is set only while tputs runs.
std::string* collectedBytes = nullptr;

int collectByte(int byte) {
  collectedBytes->push_back(static_cast<char>(byte));
  return byte;
}

}  // namespace

std::optional<std::string> terminalSetupProblem(int fd, const UserCharset& charset) {
  const char* term = std::getenv("TERM");
  // Evaluated only in the cases where TERM is set, since a null `term` has already led to
  // TermUnset.
  const auto type = [&] { return "Terminaltyp " + quotedUserText(charset.toUtf8(term)); };
  switch (describedTerminal(term, fd)) {
    case Description::TermUnset: return "TERM ist nicht gesetzt";
    case Description::NoDatabase: return "Keine Terminalbeschreibung (terminfo) gefunden";
    case Description::UnknownType: return type() + " ist unbekannt oder zu allgemein";
    case Description::WithoutCursorAddressing: return type() + " kann den Cursor nicht setzen";
    case Description::Usable: break;
  }
  return std::nullopt;
}

bool controllingTerminalCannotPlaceCursor() {
  const TerminalChannels channels;
  if (channels.terminal() < 0) return false;
  const Description description = describedTerminal(std::getenv("TERM"), channels.terminal());
  // A missing database counts as little as an unknown type: both give false.
  return description == Description::TermUnset || description == Description::WithoutCursorAddressing;
}

std::string leavingBytes(int fd) {
  const char* term = std::getenv("TERM");
  int status = 0;
  if (term == nullptr || setupterm(term, fd, &status) != OK) return {};
  std::string bytes = capabilityBytes("sgr0");
  const std::string leaveScreen = capabilityBytes("rmcup");
  // The strings are copies, so they outlive the description freed below.
  bytes += leaveScreen.empty() ? capabilityBytes("clear") : leaveScreen;
  bytes += capabilityBytes("cnorm");
  // Curses loads the description again for itself.
  del_curterm(cur_term);
  return bytes;
}

// Needs a loaded description, from curses or from setupterm as in leavingBytes.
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
