// The check a send makes over a whole parameter set: which working values lie outside their
// IV mode's limits, told in the value dialog's units and form.
#include "table_fixture.h"

#include "zktools/model/data_process.h"
#include "zktools/model/symbol_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t Voltage = 1;
constexpr int32_t Current = 0;

struct Outside {
    std::string name;
    std::string value;
    std::string range;
    bool operator==(const Outside&) const = default;
};

void PrintTo(const Outside& o, std::ostream* out) {
    *out << o.name << " = " << o.value << " (" << o.range << ")";
}

// What the check of the NV set in `iv` names, in the texts of the message.
std::vector<Outside> OutsideOf(int32_t iv) {
    std::vector<Outside> got;
    for (const DataProcess::OutOfRange& o : DataProcess::ValuesOutOfRange(SymTable.GetNVVars(), iv))
        got.push_back({o.Name, o.ValueText, o.RangeText});
    return got;
}

using ValuesOutOfRangeTest = TableTest;

TEST_F(ValuesOutOfRangeTest, NamesEachValueOutsideItsModesLimitsInListOrder) {
    struct Case {
        const char* label;
        std::vector<std::pair<const char*, int32_t>> values;
        int32_t iv;
        std::vector<Outside> outside;
    };
    const Case cases[] = {
        {"defaults, current mode", {}, Current, {}},
        {"defaults, voltage mode", {}, Voltage, {}},
        {"every numeric value at a limit",
         {{"Command", -19149},
          {"CommOff", 2047},
          {"IdCmd", -2047},
          {"IrComp", 255},
          {"PWMMinus", -75},
          {"PWMPlus", 75}},
         Current,
         {}},
        {"one raw step beyond the limits",
         {{"Command", 19150}, {"IrComp", -1}},
         Current,
         {{"Command", "10.601 Irms", "-10.60 to 10.60 Irms"},
          {"IrComp", "-0.02 Ohms", "0.00 to 6.18 Ohms"}}},
        {"a number typed into a file by hand",
         {{"Command", DataProcess::ScaleToRaw(11, Current, 9999.0f)}},
         Current,
         {{"Command", "9999.00 Irms", "-10.60 to 10.60 Irms"}}},
        {"voltage limits held, checked in current mode",
         {{"Command", 24453}, {"PWMMinus", -96}, {"PWMPlus", 96}},
         Current,
         {{"Command", "13.54 Irms", "-10.60 to 10.60 Irms"},
          {"PWMMinus", "-13.60 Irms", "-10.63 to 10.63 Irms"},
          {"PWMPlus", "13.60 Irms", "-10.63 to 10.63 Irms"}}},
        {"the same in voltage mode", {{"Command", 24453}, {"PWMMinus", -96}}, Voltage, {}},
        {"beyond the voltage limits",
         {{"CommOff", -2048}, {"IdCmd", 2048}},
         Voltage,
         {{"CommOff", "-180.1 degree", "-180 to 180 degree"},
          {"IdCmd", "18.14 Arms", "-18.1 to 18.1 Arms"}}},
        // Keys of a list are no quantities: no unit after them, even where the list has one.
        {"an enumeration key beyond its list", {{"CmdF0", 9}}, Current, {{"CmdF0", "9", "0 to 7"}}},
        {"values outside the set are not looked at", {{"Kii", 5}, {"HVF", 9000}}, Voltage, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SymTable.ResetToDefaults();
        for (const auto& [name, raw] : c.values) {
            ASSERT_TRUE(SymTable.SetValue(name, raw)) << name;
        }
        EXPECT_EQ(OutsideOf(c.iv), c.outside);
    }
}

// The number a text starts with ("-10.601 Irms" gives -10.601).
double Leading(const std::string& text) {
    return DataProcess::ParseNumber(text.substr(0, text.find(' ')));
}

// The shown range's two limits ("-10.60 to 10.60 Irms").
std::pair<double, double> ShownLimits(const std::string& range) {
    const std::size_t to = range.find(" to ");
    return {Leading(range.substr(0, to)), Leading(range.substr(to + 4))};
}

// What a message line about one value says: nothing when the value fits, else the value
// and range texts.
std::optional<Outside> Told(const char* name, int32_t iv, int32_t raw) {
    SymTable.ResetToDefaults();
    EXPECT_TRUE(SymTable.SetValue(name, raw)) << name;
    const std::vector<Outside> outside = OutsideOf(iv);
    if (outside.empty()) {
        return std::nullopt;
    }
    EXPECT_EQ(outside.size(), 1u);
    return outside[0];
}

// A value that does not fit must read outside the range printed beside it, however close to
// a limit it lies; a value at a limit is not named.
TEST_F(ValuesOutOfRangeTest, AValuePastALimitReadsOutsideTheRangeShownBesideIt) {
    struct Case {
        const char* name;
        int32_t iv;
        int32_t raw;
        const char* value; // nullptr: the value fits
        const char* range;
    };
    const Case cases[] = {
        // type 11, two decimals; one raw step is 0.0006 Irms or 0.012 Vrms
        {"Command", Current, 19149, nullptr, ""},
        {"Command", Current, 19150, "10.601 Irms", "-10.60 to 10.60 Irms"},
        {"Command", Current, -19149, nullptr, ""},
        {"Command", Current, -19150, "-10.601 Irms", "-10.60 to 10.60 Irms"},
        {"Command", Current, 32767, "18.14 Irms", "-10.60 to 10.60 Irms"},
        {"Command", Current, -32768, "-18.14 Irms", "-10.60 to 10.60 Irms"},
        {"Command", Voltage, 24453, nullptr, ""},
        {"Command", Voltage, 24454, "290.01 Vrms", "-290.00 to 290.00 Vrms"},
        {"Command", Voltage, -24454, "-290.01 Vrms", "-290.00 to 290.00 Vrms"},
        {"Command", Voltage, 32767, "388.60 Vrms", "-290.00 to 290.00 Vrms"},
        // type 12, whole degrees that truncate toward zero
        {"CommOff", Voltage, 2047, nullptr, ""},
        {"CommOff", Voltage, 2048, "180.1 degree", "-180 to 180 degree"},
        {"CommOff", Current, -2048, "-180.1 degree", "-180 to 180 degree"},
        {"CommOff", Current, 20470, "1800 degree", "-180 to 180 degree"},
        // type 13, one decimal, the same in both modes
        {"IdCmd", Current, -2047, nullptr, ""},
        {"IdCmd", Current, -2048, "-18.14 Arms", "-18.1 to 18.1 Arms"},
        {"IdCmd", Voltage, 2048, "18.14 Arms", "-18.1 to 18.1 Arms"},
        {"IdCmd", Voltage, -20000, "-177.1 Arms", "-18.1 to 18.1 Arms"},
        // type 14, whose step already shows at two decimals
        {"IrComp", Voltage, 0, nullptr, ""},
        {"IrComp", Voltage, -1, "-0.02 Ohms", "0.00 to 6.18 Ohms"},
        {"IrComp", Current, 256, "6.20 Ohms", "0.00 to 6.18 Ohms"},
        {"IrComp", Current, 1000, "24.24 Ohms", "0.00 to 6.18 Ohms"},
        // type 15, whole volts or two decimals of current
        {"PWMPlus", Voltage, 96, nullptr, ""},
        {"PWMPlus", Voltage, 97, "294 Vrms", "-291 to 291 Vrms"},
        {"PWMPlus", Voltage, -97, "-294 Vrms", "-291 to 291 Vrms"},
        {"PWMPlus", Current, -75, nullptr, ""},
        {"PWMPlus", Current, 76, "10.77 Irms", "-10.63 to 10.63 Irms"},
        {"PWMPlus", Current, -128, "-18.14 Irms", "-10.63 to 10.63 Irms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.iv == Voltage ? " voltage " : " current ") +
                     std::to_string(c.raw));
        const std::optional<Outside> told = Told(c.name, c.iv, c.raw);
        if (c.value == nullptr) {
            EXPECT_EQ(told, std::nullopt);
            continue;
        }
        ASSERT_NE(told, std::nullopt);
        EXPECT_EQ(*told, (Outside{c.name, c.value, c.range}));
    }
}

// Every numeric parameter of the set, in both modes, a stretch of raw values past each limit.
TEST_F(ValuesOutOfRangeTest, EveryValuePastEveryLimitReadsOutside) {
    for (const VarTable& record : SymTable.GetNVVars()) {
        for (const int32_t iv : {Current, Voltage}) {
            const std::optional<DataProcess::Limits> limits =
                DataProcess::LimitsOf(record.Name, iv);
            ASSERT_TRUE(limits);
            if (limits->Type < 11) {
                continue;
            }
            for (int32_t step = 1; step <= 300; ++step) {
                for (const int32_t raw : {limits->Max + step, limits->Min - step}) {
                    SCOPED_TRACE(std::string(record.Name) + " iv " + std::to_string(iv) + " raw " +
                                 std::to_string(raw));
                    const std::optional<Outside> told = Told(record.Name, iv, raw);
                    ASSERT_NE(told, std::nullopt);
                    const auto [low, high] = ShownLimits(told->range);
                    const double value = Leading(told->value);
                    EXPECT_TRUE(value < low || value > high)
                        << told->value << " beside " << told->range;
                }
            }
        }
    }
}

} // namespace
