#pragma once
// What the program keeps for the whole run, from loading the catalogue to the end.

#include <cstdint>

#include "catalogue/conversion_catalogue.hpp"

namespace zelkamo {

/// What the dialogue keeps from one screen to the next. Everything else a
/// screen needs lives only while that screen is drawn or waits for its keys.
struct ProgramState {
  ConversionCatalogue catalogue;  ///< loaded once at start, never changed afterwards
  std::int16_t menuChoice = 0;    ///< the accepted menu number, kept for every new calculation
};

/// Loads the built-in catalogue into the state.
void loadCatalogueInto(ProgramState& state);

}  // namespace zelkamo
