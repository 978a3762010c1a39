/*
 * Base of the value dialogs: one static slot per editor holds pointers to that editor's selected
 * name and IV mode. TakeHandOver picks the slot by the main window's DialogMode and copies both
 * values; StoreValue then puts the accepted raw value into SymTable, on line also writing it to
 * the drive and reading it back, in the NV editor redrawing its grid. Subclasses implement
 * btnOKClick and end through StoreValue or CloseUnchanged.
 */
#include "zktools/forms/val_dlg_base.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

#include "zktools/forms/edit_form.h"
#include "zktools/forms/iv_mode_switch.h"
#include "zktools/forms/main_form.h"
#include "zktools/forms/nv_window_style.h"
#include "zktools/forms/stat_label.h"
#include "zktools/forms/windows.h"
#include "zktools/model/data_process.h"
#include "zktools/model/symbol_table.h"
#include "zktools/platform/exception_guard.h"
#include "zktools/platform/modal_result.h"

using nvforms::Say;
using nvforms::StatLabel;

namespace {
// Two slots: index 0 for the NV editor, index 1 for any other mode; callers pass only modes 1 and
// 2.
ValueDialogOpener& OpenerSlot(int32_t dialogMode) {
    static ValueDialogOpener openers[2];
    return openers[dialogMode == TValueDialog::kFromNVEditor ? 0 : 1];
}
} // namespace

// An unknown mode registers nothing and returns an empty opener; otherwise std::exchange returns
// the one replaced.
ValueDialogOpener TValueDialog::RegisterOpener(int32_t dialogMode, ValueDialogOpener opener) {
    if (dialogMode != kFromNVEditor && dialogMode != kFromOnlineEditor)
        return {};
    return std::exchange(OpenerSlot(dialogMode), opener);
}

// Laid out from the client size: for a width of 300, OK sits at x 50 and Cancel at x 160, each 90
// wide, 40 pixels above the bottom.
TValueDialog::TValueDialog(int clientWidth, int clientHeight, const QString& readOnlyText) {
    nvforms::FixedDialogFrame(*this, clientWidth, clientHeight);
    setWindowTitle(QStringLiteral("Variable Change"));

    lblName = new QLabel(QStringLiteral("Parameter Name"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setFont(nvforms::BoldVerdana(16));
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setGeometry(8, 12, clientWidth - 16, 24);

    lblReadOnly = new QLabel(readOnlyText, this);
    lblReadOnly->setObjectName(QStringLiteral("lblReadOnly"));
    lblReadOnly->setAlignment(Qt::AlignCenter);
    lblReadOnly->setGeometry(8, clientHeight - 64, clientWidth - 16, 16);

    const int buttonTop = clientHeight - 40;
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFont(nvforms::BoldVerdana(13));
    btnOK->setGeometry(clientWidth / 2 - 100, buttonTop, 90, 25);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFont(nvforms::BoldVerdana(13));
    btnCancel->setGeometry(clientWidth / 2 + 10, buttonTop, 90, 25);

    connect(btnOK, &QPushButton::clicked, this, zk::platform::Guarded([this] { btnOKClick(); }));
    connect(btnCancel, &QPushButton::clicked, this,
            zk::platform::Guarded([this] { btnCancelClick(); }));
    SetCancelButton(btnCancel);
    nvforms::CenterOnScreen(*this);
}

// Without a main window the mode is 0 and the hand-over fails; both pointers must be set. Values
// are copied, so later edits in the editor do not change this dialog's parameter.
bool TValueDialog::TakeHandOver() {
    const int32_t mode = MainForm != nullptr ? MainForm->DialogMode : 0;
    opener_ = 0;
    if (mode == kFromNVEditor || mode == kFromOnlineEditor) {
        const ValueDialogOpener& opener = OpenerSlot(mode);
        if (opener.SelName != nullptr && opener.IVMode != nullptr) {
            ParamName = *opener.SelName;
            IVMode = *opener.IVMode;
            opener_ = mode;
        }
    }
    if (opener_ == 0) {
        // No editor handed a parameter over: nothing may be looked up or stored.
        ParamName.clear();
        lblName->setText(QString());
        btnOK->setEnabled(false);
        lblReadOnly->setVisible(false);
        Say(QStringLiteral("System Error!"));
        return false;
    }
    lblName->setText(QString::fromStdString(ParamName));
    return true;
}

void TValueDialog::ShowReadOnly(bool readOnly) {
    btnOK->setEnabled(!readOnly);
    lblReadOnly->setVisible(readOnly);
}

// Order: IV mode check, then SymTable, then drive write and read-back; a refusal at any check
// closes with Cancel.
void TValueDialog::StoreValue(int32_t raw) {
    // On line a new IV mode applies to every value the drive holds, so they must all fit it.
    if (opener_ == kFromOnlineEditor && nvforms::IsIVMode(ParamName) &&
        !nvforms::DriveSetFitsMode(raw, MainForm != nullptr && MainForm->FactoryMode)) {
        CloseUnchanged();
        return;
    }
    if (!SymTable.SetValue(ParamName, raw)) {
        Say(QStringLiteral("Invalid Name"));
        CloseUnchanged();
        return;
    }
    if (opener_ == kFromOnlineEditor) {
        int32_t status = 0;
        // A failed write is reported, but the read-back still runs.
        const StatCode written = DataProcess::WriteVarToDrive(ParamName, raw, status);
        if (written != LinkOk)
            Say(StatLabel(written));
        // The table ends up holding what the drive holds, whatever the write did.
        int32_t value = 0;
        const StatCode read = DataProcess::ReadVarFromDrive(ParamName, value, status);
        if (read == LinkOk)
            SymTable.SetValue(ParamName, value);
        else
            Say(StatLabel(read));
    } else if (opener_ == kFromNVEditor && EditForm != nullptr) {
        EditForm->RefreshGrid();
        EditForm->Modified = true;
    }
    SetModalResult(zk::platform::kModalOk);
}

void TValueDialog::CloseUnchanged() {
    SetModalResult(zk::platform::kModalCancel);
}

void TValueDialog::btnCancelClick() {
    SetModalResult(zk::platform::kModalCancel);
}
