#include "zktools/forms/iv_mode_switch.h"

#include <vector>

#include "zktools/forms/stat_label.h"
#include "zktools/forms/transfer_messages.h"
#include "zktools/model/data_process.h"
#include "zktools/model/name_compare.h"
#include "zktools/model/symbol_table.h"

namespace nvforms {

bool IsIVMode(std::string_view name) {
    return zkmodel_detail::CompareNoCase(name, std::string_view("IVMode")) == 0;
}

bool DriveSetFitsMode(int32_t newMode, bool factoryMode) {
    // The table may be stale (the status thread reads the whole set only after a
    // connection): the drive's own values decide.
    const VarTableList set = factoryMode ? SymTable.GetNVVars() : SymTable.GetUserNVVars();
    const BatchResult read = DataProcess::ReadListFromDrive(set);
    if (!BatchSucceeded(read)) {
        Say(TransferFailureText(read, set, QStringLiteral("Transmission Error When Reading ")));
        return false;
    }
    const std::vector<DataProcess::OutOfRange> outside =
        DataProcess::ValuesOutOfRange(set, newMode);
    if (outside.empty())
        return true;
    Say(OutOfRangeText(QStringLiteral("Values out of range, IVMode was not changed:"), outside));
    return false;
}

} // namespace nvforms
