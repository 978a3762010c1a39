// A new IVMode makes the drive run every value of its set in the new mode at once: on line the
// switch goes through only when the drive's own values fit the new mode's limits.
#include "tests/forms/online/online_fixture.h"

#include "zkcomm/sim/register_packing.h"

#include <QRadioButton>

#include <string>

namespace online_test {
namespace {

using zkcomm::sim::HighPart;
using zkcomm::sim::LogicFrame;
using zkcomm::sim::LowPart;

constexpr int kModeRegister = 1;
constexpr uint8_t kVoltageBit = 0x40; // IVMode
constexpr int kCommandHigh = 10;
constexpr int kCommandLow = 9;
constexpr int kPWMPlusRegister = 6;
constexpr int kIdCmdHigh = 12; // IdCmd, the one NV parameter only factory mode shows
constexpr int kIdCmdLow = 11;
constexpr int kIdCmdLowBits = 4;
constexpr int kAutoDisRegister = 13; // the first parameter of the NV set
constexpr uint16_t kWriteFrame = 0x0400;

void DoubleClickCell(int column, int row) {
    QTableWidget* grid = OnlineForm->StringGrid1;
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

struct SwitchCase {
    const char* name;
    bool voltageBefore;
    int command; // raw, put on the drive behind the table's back
    int pwmPlus;
    const char* choice;
    const char* told; // empty: the switch goes through
    bool voltageAfter;
    bool factory = false;
    int idCmd = 0;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class OnlineIVModeTest : public OnlineFormTest {
protected:
    void SetUp() override {
        OnlineFormTest::SetUp();
        PresetRow(fakes_.settings, 1, "IVMode");
    }
    void SetDriveMode(bool voltage) {
        const uint8_t reg = Drive().GetRegister(kModeRegister);
        Drive().SetRegister(kModeRegister,
                            static_cast<uint8_t>(voltage ? reg | kVoltageBit : reg & ~kVoltageBit));
    }
    bool DriveInVoltageMode() { return (Drive().GetRegister(kModeRegister) & kVoltageBit) != 0; }
    int DriveCommand() {
        return zkcomm::sim::CombineParts(Drive().GetRegister(kCommandLow),
                                         Drive().GetRegister(kCommandHigh), 8);
    }
    QStringList Told() const { return fakes_.messages.Texts(); }
};

class OnlineIVModeSwitchTest : public OnlineIVModeTest,
                               public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(OnlineIVModeSwitchTest, TheDrivesValuesMustFitTheNewMode) {
    const SwitchCase& c = GetParam();
    SetDriveMode(c.voltageBefore);
    CreateWindows(c.factory);
    uint64_t writes = 0;
    OnShow(ValBooldlg, [&] {
        (ValBooldlg->rdiHigh->text() == c.choice ? ValBooldlg->rdiHigh : ValBooldlg->rdiLow)
            ->click();
        Drive().ResetCounters();
        ValBooldlg->btnOK->click();
        writes = Drive().GetCounters().logic.writes;
    });
    Open([&] {
        ASSERT_TRUE(WaitForRefreshes(1));
        ASSERT_EQ(Cell(1, 1), c.voltageBefore ? "Voltage" : "Current");
        // After the full read the table is not told: only the drive knows these values.
        Drive().SetRegister(kCommandHigh, HighPart(c.command, 8));
        Drive().SetRegister(kCommandLow, LowPart(c.command, 8));
        Drive().SetRegister(kPWMPlusRegister, static_cast<uint8_t>(c.pwmPlus));
        Drive().SetRegister(kIdCmdHigh, HighPart(c.idCmd, kIdCmdLowBits));
        const uint8_t lowKeeps = Drive().GetRegister(kIdCmdLow) & 0x0F;
        Drive().SetRegister(kIdCmdLow, lowKeeps | LowPart(c.idCmd, kIdCmdLowBits));

        DoubleClickCell(1, 1);
        EXPECT_FALSE(ValBooldlg->isVisible());

        ASSERT_TRUE(WaitForRefreshes(1));
        EXPECT_EQ(Cell(1, 1), c.voltageAfter ? "Voltage" : "Current");
        EXPECT_EQ(OnlineForm->IVMode, c.voltageAfter ? 1 : 0);
    });
    EXPECT_EQ(Told(), *c.told == '\0' ? QStringList() : QStringList{c.told});
    EXPECT_EQ(DriveInVoltageMode(), c.voltageAfter);
    EXPECT_EQ(TableValue("IVMode"), c.voltageAfter ? 1 : 0);
    EXPECT_EQ(DriveCommand(), c.command);
    if (*c.told != '\0') {
        EXPECT_EQ(writes, 0u) << "nothing written";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switch, OnlineIVModeSwitchTest,
    ::testing::Values(
        // 290 Vrms of Command and of PWMPlus would run beyond the current limits.
        SwitchCase{"VoltageToCurrentBeyondTheLimitsIsRefused", true, 24453, 96, "Current",
                   "Values out of range, IVMode was not changed:\n"
                   "Command = 13.54 Irms (Range: -10.60 to 10.60 Irms)\n"
                   "PWMPlus = 13.60 Irms (Range: -10.63 to 10.63 Irms)",
                   true},
        // One raw step past the current limit reads past it, not as the limit itself.
        SwitchCase{"VoltageToCurrentOneStepBeyondIsRefused", true, 19150, 75, "Current",
                   "Values out of range, IVMode was not changed:\n"
                   "Command = 10.601 Irms (Range: -10.60 to 10.60 Irms)",
                   true},
        SwitchCase{"VoltageToCurrentWithinTheLimitsGoesThrough", true, 19149, 75, "Current", "",
                   false},
        SwitchCase{"CurrentToVoltageGoesThrough", false, 19149, 75, "Voltage", "", true},
        // Factory mode checks the whole NV set, IdCmd with it, as its Send To Drive does; its
        // range is the same in both modes.
        SwitchCase{"FactoryModeRefusesAnIdCmdBeyondItsRange", true, 19149, 75, "Current",
                   "Values out of range, IVMode was not changed:\n"
                   "IdCmd = -18.14 Arms (Range: -18.1 to 18.1 Arms)",
                   true, true, -2048},
        SwitchCase{"FactoryModeRefusesItIntoVoltageModeToo", false, 19149, 75, "Voltage",
                   "Values out of range, IVMode was not changed:\n"
                   "IdCmd = -18.14 Arms (Range: -18.1 to 18.1 Arms)",
                   false, true, -2048},
        SwitchCase{"FactoryModeLetsIdCmdAtItsLimitThrough", true, 19149, 75, "Current", "", false,
                   true, -2047},
        // The user's set has no IdCmd: it is neither checked nor named.
        SwitchCase{"UserModeDoesNotCheckIdCmd", true, 19149, 75, "Current", "", false, false,
                   -2048},
        SwitchCase{"UserModeDoesNotNameIdCmd", true, 24453, 96, "Current",
                   "Values out of range, IVMode was not changed:\n"
                   "Command = 13.54 Irms (Range: -10.60 to 10.60 Irms)\n"
                   "PWMPlus = 13.60 Irms (Range: -10.63 to 10.63 Irms)",
                   true, false, -2048}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(OnlineIVModeTest, AFailedReadOfTheDrivesSetWritesNothing) {
    SetDriveMode(true);
    CreateWindows();
    uint64_t writes = 0;
    OnShow(ValBooldlg, [&] {
        ValBooldlg->rdiLow->click(); // Current
        // The second reading of AutoDis, the first parameter, comes back with a bit flipped.
        Drive().SetFrameObserver([this, flipped = false](const LogicFrame& frame) mutable {
            if (!flipped && (frame.command & kWriteFrame) == 0 &&
                (frame.command >> 11) == kAutoDisRegister) {
                flipped = true;
                Drive().FlipReplyBit(5);
            }
        });
        Drive().ResetCounters();
        ValBooldlg->btnOK->click();
        writes = Drive().GetCounters().logic.writes;
        Drive().SetFrameObserver({});
    });
    Open([&] {
        ASSERT_TRUE(WaitForRefreshes(1));
        DoubleClickCell(1, 1);
        ASSERT_TRUE(WaitForRefreshes(1));
        EXPECT_EQ(Cell(1, 1), "Voltage");
    });
    EXPECT_EQ(Told(), QStringList{"Transmission Error When Reading AutoDis"});
    EXPECT_EQ(writes, 0u);
    EXPECT_TRUE(DriveInVoltageMode());
    EXPECT_EQ(TableValue("IVMode"), 1);
}

} // namespace
} // namespace online_test
