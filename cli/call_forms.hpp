#pragma once
// The forms in which the command line names a conversion and its values: by
// menu number, by two units before the values, or the value first as GNU
// units users type it.

#include <span>
#include <string_view>

#include "catalogue/conversion_catalogue.hpp"
#include "cli/command_request.hpp"

namespace zelkamo {

/// The conversion request of the operands (the arguments without the options;
/// not empty), "-" for the values reading them from standard input:
///  - "N WERT..." and "N -" wherever the second operand is a value or "-";
///  - "VON NACH WERT..." and "VON NACH -" where the first is a unit name;
///  - "WERT VON NACH" and "- VON NACH" where the first looks like a number and
///    a unit name follows it;
///  - "'WERT VON' NACH": the first a value followed by a unit name.
/// Where the first looks like a number and none of these fits, it is read as
/// a menu number when the second is no unit name, else a noCallForm
/// UsageError names the forms. UsageError also for a wrong menu number, unit
/// names that pick out no conversion or more than one, missing values, "-"
/// among other values, and a value operand that is no value. What is written
/// for each value (the request's form and decimal comma) is left as the
/// request's defaults, for the caller's settings.
CommandRequest conversionFormRequest(std::span<const std::string_view> operands, const ConversionCatalogue& catalogue);

}  // namespace zelkamo
