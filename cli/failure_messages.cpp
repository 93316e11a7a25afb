/*
 * Composes the German messages for failed conversions, reads and writes as UTF-8. Read and write
 * failures share one table of errno reasons, put in parentheses behind a fixed sentence, so EIO on
 * a read gives "Lesefehler auf der Standardeingabe (Ein-/Ausgabefehler)".
 */
#include "cli/failure_messages.hpp"

#include <cerrno>
#include <cstring>

#include "runtime/charset/cp850.hpp"
#include "runtime/charset/quoted_text.hpp"

namespace zelkamo {
namespace {

enum class Transfer { Reading, Writing };

/// The German reason of an errno, as the user would put it; the system's name
/// of the number where the program has no text of its own.
std::string reasonOf(int errorNumber, Transfer transfer) {
  switch (errorNumber) {
    // The only reason whose wording depends on the direction of the transfer.
    case EBADF: return transfer == Transfer::Reading ? "nicht zum Lesen geöffnet" : "nicht zum Schreiben geöffnet";
    case EISDIR: return "ist ein Verzeichnis";
    case ENOSPC: return "kein Platz mehr auf dem Gerät";
    case EDQUOT: return "Kontingent erschöpft";
    case EFBIG: return "Datei zu groß";
    case EIO: return "Ein-/Ausgabefehler";
    case EPIPE: return "der Leser hat die Pipe geschlossen";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EINVAL: return "für diesen Zugriff ungeeignet";
    default: break;
  }
  // A glibc function that gives the symbolic name, such as "ENOENT", or null for a number it does
  // not know, in which case the number itself is shown.
  const char* name = ::strerrorname_np(errorNumber);
  return name != nullptr ? std::string("Systemfehler ") + name : "Systemfehler Nummer " + std::to_string(errorNumber);
}

}  // namespace

std::string conversionFailure(const RuntimeError& error, std::string_view value,
                              std::optional<std::size_t> lineNumber) {
  // The runtime's message is code page 850 text and has to be converted before UTF-8 text is
  // appended.
  std::string message = utf8Of(runtimeErrorMessage(error.runtimeErrorNumber()));
  message += " bei Wert ";
  message += quotedUserText(value);
  if (lineNumber) message += " in Zeile " + std::to_string(*lineNumber);
  return message;
}

std::string readFailure(int errorNumber) {
  return "Lesefehler auf der Standardeingabe (" + reasonOf(errorNumber, Transfer::Reading) + ")";
}

std::string writeFailure(std::optional<int> errorNumber) {
  std::string message = "Schreibfehler auf der Standardausgabe";
  if (errorNumber) message += " (" + reasonOf(*errorNumber, Transfer::Writing) + ")";
  return message;
}

}  // namespace zelkamo
