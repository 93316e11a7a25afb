#pragma once
// What the program keeps for the whole run, from loading the catalogue to the end.

#include <cstdint>
#include <string>

#include "catalogue/conversion_catalogue.hpp"

namespace zelkamo {

/// The main procedure's state. The screens read and write it; the field editor,
/// the box and the formatter get what they need as arguments instead.
struct ProgramState {
  ConversionCatalogue catalogue;  ///< loaded once at start, never changed afterwards
  std::int16_t recordCount = 0;   ///< the number of records in the catalogue
  std::string arrowText;          ///< "─► ", built anew with every menu screen
  std::string lastQuantity;       ///< the padded quantity name last written on the menu
  std::int16_t menuChoice = 0;    ///< the accepted menu number, kept for every new calculation
  std::int16_t recordIndex = 0;   ///< the record of the conversion in progress
  std::string typedText;          ///< what the value field returned
  double typedValue = 0;          ///< the typed text as a number
  double result = 0;              ///< the typed value converted
  std::string continueKey;        ///< the key pressed after a result
};

/// Loads the built-in catalogue into the state, with its record count.
void loadCatalogueInto(ProgramState& state);

}  // namespace zelkamo
