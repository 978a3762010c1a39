#include "zktools/model/data_process.h"
#include "zktools/model/symbol_table.h"

std::optional<DataProcess::Limits> DataProcess::LimitsOf(std::string_view name, int32_t ivMode) {
    Limits limits{};
    const bool found =
        ivMode == 1 ? SymTable.GetVRange(name, limits.Min, limits.Max, limits.Value, limits.Type)
                    : SymTable.GetIRange(name, limits.Min, limits.Max, limits.Value, limits.Type);
    if (!found) {
        return std::nullopt;
    }
    return limits;
}

namespace {

// Past this the single-precision product has no more digits to show.
constexpr int MostMoreDecimals = 6;

// One raw step past a limit can print as the limit itself (19150 and 19149 both as "10.60"
// in current mode): the value gets more decimals until it reads beyond the limit as shown.
std::string OutsideValueText(const DataProcess::Limits& limits, int32_t ivMode) {
    const bool below = limits.Value < limits.Min;
    const double shownLimit = DataProcess::ParseNumber(
        DataProcess::FormatValue(limits.Type, ivMode, below ? limits.Min : limits.Max));
    std::string text;
    for (int more = 0; more <= MostMoreDecimals; ++more) {
        text = DataProcess::FormatValue(limits.Type, ivMode, limits.Value, more);
        const double shown = DataProcess::ParseNumber(text);
        if (below ? shown < shownLimit : shown > shownLimit) {
            break;
        }
    }
    return text;
}

} // namespace

std::string DataProcess::RangeText(const Limits& limits, int32_t ivMode, std::string_view unit) {
    std::string text = FormatValue(limits.Type, ivMode, limits.Min);
    text += " to ";
    text += FormatValue(limits.Type, ivMode, limits.Max);
    text += unit;
    return text;
}

std::vector<DataProcess::OutOfRange> DataProcess::ValuesOutOfRange(const VarTableList& list,
                                                                   int32_t ivMode) {
    std::vector<OutOfRange> outside;
    for (const VarTable& record : list) {
        const std::optional<Limits> limits = LimitsOf(record.Name, ivMode);
        if (!limits || (limits->Value >= limits->Min && limits->Value <= limits->Max)) {
            continue;
        }
        // Keys of a label list are no quantities: no unit after them.
        const bool numeric = limits->Type >= 2;
        const char* unit = ivMode == 1 ? record.VUnit : record.IUnit;
        const std::string unitText = numeric && unit != nullptr ? unit : "";
        outside.push_back({record.Name, OutsideValueText(*limits, ivMode) + unitText,
                           RangeText(*limits, ivMode, unitText)});
    }
    return outside;
}
