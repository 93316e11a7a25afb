/*
 * Replaces the state's catalogue and leaves its menu choice untouched.
 */
#include "dialogue/program_state.hpp"

namespace zelkamo {

void loadCatalogueInto(ProgramState& state) { state.catalogue = loadCatalogue(); }

}  // namespace zelkamo
