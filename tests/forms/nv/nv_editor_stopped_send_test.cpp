// A send that the link stops part way leaves the new values up to that parameter and the old
// ones after it, and a later load shows that mix as a normal set: the message must say where
// the send stopped and that the set must go out again.
#include "tests/forms/nv/nv_fixture.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace nvtest {
namespace {

using zkcomm::sim::DataInLevel;
using zkcomm::sim::LogicFrame;
using zkcomm::sim::NvCycleFault;
using zkcomm::sim::PortAccess;
using zkcomm::sim::SimulatedDrive;

// Every user NV parameter but Model and IVMode (kept, so the model check passes and the limits
// stay those of current mode) gets a value other than the factory one. Command's two bytes
// both change: 5000 is 0x13 in the high register and 0x88 in the low one.
const std::map<std::string, int32_t> kNewSet = {
    {"AutoDis", 2},    {"CmdF0", 6},    {"CmdSrc", 1},     {"Command", 5000}, {"CommOff", -300},
    {"DirSrc", 1},     {"DM1Map", 5},   {"EncOut", 2},     {"FltDiag", 1},    {"ILmtMinus", 1},
    {"ILmtPlus", 2},   {"IrComp", 77},  {"IrCompSrc", 0},  {"Kip", 5},        {"PoleCount", 8},
    {"PWMMinus", -33}, {"PWMPlus", 44}, {"PWMTimeOut", 3},
};
// Command's low byte of the new set under its old high byte 0: a value of neither set.
constexpr int32_t kCommandLowNewHighOld = 0x88;

constexpr uint16_t kWriteFrame = 0x0400;

// The cable comes off right after the first write of register `reg` (the logic acts on it).
void PullAfterRegisterWrite(SimulatedDrive& drive, int reg) {
    drive.SetFrameObserver([&drive, reg, pulled = false](const LogicFrame& frame) mutable {
        if (!pulled && (frame.command & kWriteFrame) != 0 && (frame.command >> 11) == reg) {
            pulled = true;
            drive.PullCableAfter(0, DataInLevel::Low);
        }
    });
}

// The cable comes off as soon as NV word `address` holds something new.
void PullAfterWordChanges(SimulatedDrive& drive, int address) {
    drive.SetPortObserver([&drive, address, before = drive.GetNvWord(address),
                           pulled = false](const PortAccess&) mutable {
        if (!pulled && drive.GetNvWord(address) != before) {
            pulled = true;
            drive.PullCableAfter(0, DataInLevel::High);
        }
    });
}

struct StopCase {
    const char* label;
    bool toNV;
    std::function<void(SimulatedDrive&)> fault;
    const char* told;
    const char* stoppedAt;
    // What a later load finds of the parameter the send stopped at.
    int32_t stoppedValue;
};

class NvEditorStoppedSendTest : public NvFixture {};

TEST_F(NvEditorStoppedSendTest, TheMessageNamesWhereTheSendStoppedAndALaterLoadShowsTheMix) {
    const StopCase cases[] = {
        // AutoDis lives in NV word 12: its write never finishes, nothing is new.
        {"NV memory not ready at the first parameter", true,
         [](SimulatedDrive& drive) { drive.SetNvCycleFault(NvCycleFault::NeverReady, 12); },
         "Hardware is not ready\nThe send stopped at AutoDis: NV memory may now hold part of "
         "the new set. Send the set again.",
         "AutoDis", 0},
        // Command's low word 8 is written, its high word 9 is not.
        {"NV memory not ready at Command's high word", true,
         [](SimulatedDrive& drive) { drive.SetNvCycleFault(NvCycleFault::NeverReady, 9); },
         "Hardware is not ready\nThe send stopped at Command: NV memory may now hold part of "
         "the new set. Send the set again.",
         "Command", kCommandLowNewHighOld},
        // CommOff's high word 14 is stored, then its programming cycle is never seen to end.
        {"cable pulled after CommOff's last NV word", true,
         [](SimulatedDrive& drive) { PullAfterWordChanges(drive, 14); },
         "Hardware is not ready\nThe send stopped at CommOff: NV memory may now hold part of the "
         "new set. Send the set again.",
         "CommOff", -300},
        // AutoDis (register 13) reaches the drive, its read-back does not come back.
        {"cable pulled after the first parameter's register", false,
         [](SimulatedDrive& drive) { PullAfterRegisterWrite(drive, 13); },
         "No Communication\nThe send stopped at AutoDis: the drive may now hold part of the "
         "new set. Send the set again.",
         "AutoDis", 2},
        // Command's low register 9 is written, its high register 10 is not.
        {"cable pulled after Command's low register", false,
         [](SimulatedDrive& drive) { PullAfterRegisterWrite(drive, 9); },
         "No Communication\nThe send stopped at Command: the drive may now hold part of the "
         "new set. Send the set again.",
         "Command", kCommandLowNewHighOld},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.label);
        fakes.messages.Clear();
        sim.Drive().Reset();
        RunEditor([&](TEditForm& editor) {
            QPushButton* load = c.toNV ? editor.btnFromNV : editor.btnFromDrive;
            QPushButton* send = c.toNV ? editor.btnToNV : editor.btnToDrive;
            load->click();
            ASSERT_TRUE(send->isEnabled());
            std::map<std::string, int32_t> old;
            for (const VarTable& record : SymTable.GetUserNVVars())
                old[record.Name] = record.Value.load();
            for (const auto& [name, value] : kNewSet)
                ASSERT_TRUE(SymTable.SetValue(name, value));
            c.fault(sim.Drive());

            send->click();

            EXPECT_EQ(Told(), QStringList{c.told});
            EXPECT_EQ(send->text(), c.toNV ? "Send To NV" : "Send To Drive");
            EXPECT_EQ(sim.Drive().GetCounters().nv.erase, 0u) << "no erase after a stopped send";

            sim.Drive().SetFrameObserver({});
            sim.Drive().SetPortObserver({});
            sim.Drive().ReconnectDrive();
            sim.Drive().ClearFaults();
            load->click();

            EXPECT_EQ(Told(), QStringList{c.told}) << "the mix loads as a normal set";
            EXPECT_EQ(editor.lblSource->text(),
                      c.toNV ? "NV Parameters From NV Memory" : "NV Parameters From Drive");
            bool before = true;
            for (const VarTable& record : SymTable.GetUserNVVars()) {
                SCOPED_TRACE(record.Name);
                const int32_t value = record.Value.load();
                if (std::strcmp(record.Name, c.stoppedAt) == 0) {
                    EXPECT_EQ(value, c.stoppedValue);
                    before = false;
                } else if (before && kNewSet.contains(record.Name)) {
                    EXPECT_EQ(value, kNewSet.at(record.Name)) << "sent before the stop";
                } else {
                    EXPECT_EQ(value, old[record.Name]) << "not sent";
                }
            }
        });
    }
}

} // namespace
} // namespace nvtest
