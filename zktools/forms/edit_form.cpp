/*
 * The "Edit NV Parameters" window: it builds a fixed grid and its buttons, loads the NV set into
 * the symbol table (from the drive, NV memory, a parameter file or the wizard's results), shows
 * the table through RefreshGrid, and writes it back after limit and model checks. The grid has no
 * heading row of its own, but RowCount, SetRowCount, Cell and SetCell count one, so parameter row
 * r is grid row r-1. Each load runs ClearForm first and sets the row count before RefreshGrid,
 * because RefreshGrid never adds rows. Modified, ParamList, IVMode and SelName are shared with the
 * value dialogs and with the save prompts.
 */
#include "zktools/forms/edit_form.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "zktools/forms/file_dialogs.h"
#include "zktools/forms/main_form.h"
#include "zktools/forms/nv_window_style.h"
#include "zktools/forms/stat_label.h"
#include "zktools/forms/transfer_messages.h"
#include "zktools/forms/val_bool_dlg.h"
#include "zktools/forms/val_cmb_dlg.h"
#include "zktools/forms/val_edit_dlg.h"
#include "zktools/forms/windows.h"
#include "zktools/model/data_process.h"
#include "zktools/model/file_process.h"
#include "zktools/model/symbol_table.h"
#include "zktools/platform/exception_guard.h"
#include "zktools/platform/help_requests.h"
#include "zktools/platform/message_service.h"
#include "zktools/platform/own_colours.h"
#include "zktools/platform/platform.h"

using namespace std::chrono_literals;
using nvforms::Say;
using nvforms::StatLabel;
using zk::platform::Guarded;

namespace {

constexpr int kHelpContext = 314; // hcNVEditor
// Counts the heading row, so the grid starts with 12 parameter rows before anything is loaded.
constexpr int kStartRows = 13;

// Shared with ClearForm and the timers, which restore these captions after a send has shown
// "Done".
const QString kSendToDrive = QStringLiteral("Send To Drive");
const QString kSendToNV = QStringLiteral("Send To NV");
const QString kSaveFile = QStringLiteral("Save File");

// ParamDir is kept as either string type.
[[maybe_unused]] QString FolderText(const QString& folder) {
    return folder;
}
[[maybe_unused]] QString FolderText(const std::string& folder) {
    return QString::fromStdString(folder);
}

// Passes the view's length explicitly, so the text needs no terminating null.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Buttons are placed at absolute positions with a fixed height of 25, in the dialog's fixed-size
// frame.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(nvforms::BoldVerdana(13));
    button->setGeometry(left, top, width, 25);
    return button;
}

QLabel* MakeHeading(QWidget* parent, const char* name, int left, int top, int width) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(nvforms::BoldVerdana(13));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(left, top, width, 16);
    return label;
}

// Any answer other than Yes counts as no.
bool AnswerYes(const QString& question) {
    return zk::platform::Platform::Messages().AskWarningYesNo(question) ==
           zk::platform::Answer::Yes;
}

// The parameter file, choosing its set as the editor does.
FileProcess& ParameterFile(bool factoryMode) {
    // Set on every call, because FactoryMode() is read afresh from the main window and the file
    // must use the same set as NVSet().
    FileProc.SetFactoryMode(factoryMode);
    return FileProc;
}

} // namespace

TEditForm::TEditForm() : Timer2(2000ms), Timer3(2000ms) {
    setObjectName(QStringLiteral("EditForm"));
    setWindowTitle(QStringLiteral("Edit NV Parameters"));
    nvforms::FixedDialogFrame(*this, 491, 535);

    // One row fewer than kStartRows, since the table's header row is not one of its rows.
    StringGrid1 = new QTableWidget(kStartRows - 1, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(16, 56, 459, 329);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(25);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setFixedHeight(25);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    StringGrid1->horizontalHeader()->setSectionsClickable(false);
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->setColumnWidth(0, 220);
    StringGrid1->setColumnWidth(1, 176);
    // Values change only through the value dialogs opened by a double-click, never by typing in a
    // cell.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // With this off, Tab leaves the grid and follows the chain set below.
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->setWordWrap(false);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The two columns (220 + 176) fit in the 459-pixel width, so no horizontal scrolling is
    // needed.
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zk::platform::KeepWindowColouredCells(*StringGrid1);
    // Lets eventFilter catch F1 before the grid handles it.
    StringGrid1->installEventFilter(this);

    btnFromDrive =
        MakeButton(this, "btnFromDrive", QStringLiteral("Load From Drive"), 32, 400, 185);
    btnToDrive = MakeButton(this, "btnToDrive", kSendToDrive, 256, 400, 185);
    btnFromNV = MakeButton(this, "btnFromNV", QStringLiteral("Load From NV"), 32, 432, 185);
    btnOpen = MakeButton(this, "btnOpen", QStringLiteral("Open File"), 32, 464, 185);
    btnSave = MakeButton(this, "btnSave", kSaveFile, 256, 464, 185);
    lblSource = MakeHeading(this, "lblSource", 32, 8, 401);
    btnToNV = MakeButton(this, "btnToNV", kSendToNV, 256, 432, 185);
    btnClose = MakeButton(this, "btnClose", QStringLiteral("Close"), 360, 496, 81);
    btnHelp = MakeButton(this, "btnHelp", QStringLiteral("Help"), 256, 496, 81);
    lblFilename = MakeHeading(this, "lblFilename", 0, 24, 489);
    // Stays hidden until a file is opened; OpenWithDialog receives this label.
    lblFilename->setVisible(false);
    btnClean = MakeButton(this, "btnClean", QStringLiteral("Clear Form"), 32, 496, 185);

    // The chain starts at Close, the control that FormActivate focuses.
    setTabOrder(btnClose, StringGrid1);
    setTabOrder(StringGrid1, btnFromDrive);
    setTabOrder(btnFromDrive, btnFromNV);
    setTabOrder(btnFromNV, btnOpen);
    setTabOrder(btnOpen, btnClean);
    setTabOrder(btnClean, btnToDrive);
    setTabOrder(btnToDrive, btnToNV);
    setTabOrder(btnToNV, btnSave);
    setTabOrder(btnSave, btnHelp);

    // FormCreate: both dialogs start in the parameter-file folder.
    const QString folder = MainForm != nullptr ? FolderText(MainForm->ParamDir) : QString();
    // Without a main window the dialogs get an empty folder.
    OpenDlg = ParameterOpenDialog(folder);
    SaveDlg = ParameterSaveDialog(folder);

    Timer2.SetHandler([this] { Timer2Timer(); });
    Timer3.SetHandler([this] { Timer3Timer(); });

    connect(btnFromDrive, &QPushButton::clicked, this, Guarded([this] { btnFromDriveClick(); }));
    connect(btnToDrive, &QPushButton::clicked, this, Guarded([this] { btnToDriveClick(); }));
    connect(btnFromNV, &QPushButton::clicked, this, Guarded([this] { btnFromNVClick(); }));
    connect(btnOpen, &QPushButton::clicked, this, Guarded([this] { btnOpenClick(); }));
    connect(btnSave, &QPushButton::clicked, this, Guarded([this] { btnSaveClick(); }));
    connect(btnToNV, &QPushButton::clicked, this, Guarded([this] { btnToNVClick(); }));
    connect(btnClose, &QPushButton::clicked, this, Guarded([this] { btnCloseClick(); }));
    connect(btnHelp, &QPushButton::clicked, this, Guarded([this] { btnHelpClick(); }));
    connect(btnClean, &QPushButton::clicked, this, Guarded([this] { btnCleanClick(); }));
    // Only the new cell's column is used; the previous cell's row and column are dropped.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            Guarded([this](int, int col) { SelectCell(col); }));
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this,
            Guarded([this] { StringGrid1DbleClick(); }));

    // The value dialogs read SelName and IVMode when this editor opens them.
    TValueDialog::RegisterOpener(TValueDialog::kFromNVEditor, {&SelName, &IVMode});
    nvforms::CenterOnScreen(*this);
}

// Registering an empty opener returns the one in place. If that was another editor's, it is put
// back, so destroying this editor does not remove a registration that a newer editor made.
TEditForm::~TEditForm() {
    const ValueDialogOpener registered =
        TValueDialog::RegisterOpener(TValueDialog::kFromNVEditor, {});
    if (registered.SelName != &SelName)
        TValueDialog::RegisterOpener(TValueDialog::kFromNVEditor, registered);
}

// --- Grid ---------------------------------------------------------------------------

int TEditForm::RowCount() const {
    // With 12 grid rows this returns 13.
    return StringGrid1->rowCount() + 1;
}

void TEditForm::SetRowCount(int rows) {
    // One or zero gives no grid rows; 41 gives 40.
    StringGrid1->setRowCount(rows > 1 ? rows - 1 : 0);
}

QString TEditForm::Cell(int col, int row) const {
    // Row 0 maps to grid row -1, which has no item, so the text is empty.
    const QTableWidgetItem* item = StringGrid1->item(row - 1, col);
    return item != nullptr ? item->text() : QString();
}

void TEditForm::SetCell(int col, int row, const QString& text) {
    // Writes to rows outside 1..rowCount() are dropped silently, so extra records never grow the
    // grid.
    if (row < 1 || row > StringGrid1->rowCount())
        return;
    QTableWidgetItem* item = StringGrid1->item(row - 1, col);
    if (item == nullptr) {
        // The grid takes ownership of the new item.
        StringGrid1->setItem(row - 1, col, new QTableWidgetItem(text));
        return;
    }
    item->setText(text);
}

VarTableList TEditForm::NVSet() const {
    return FactoryMode() ? SymTable.GetNVVars() : SymTable.GetUserNVVars();
}

bool TEditForm::FactoryMode() const {
    // False when there is no main window.
    return MainForm != nullptr && MainForm->FactoryMode;
}

void TEditForm::RefreshGrid() {
    // Rebuilt on each refresh, so the rows follow the set in force right now.
    ParamList = NVSet();
    int32_t ivMode = 0;
    // Read before the loop because every row's formatting and unit depend on it.
    if (!SymTable.GetValue("IVMode", ivMode))
        throw std::runtime_error("System Error");
    IVMode = ivMode;

    int row = 1;
    for (const VarTable& record : ParamList) {
        const int32_t value = record.Value.load();
        QString text;
        // Types 0 and 1 show a label looked up from the value. With no label the text stays empty
        // and only the unit is added.
        if (record.Type >= 2) {
            text = Text(DataProcess::FormatValue(record.Type, IVMode, value));
        } else if (const auto label = SymbolTable::GetLabel(record.Name, value)) {
            text = Text(*label);
        }
        // IVMode 1 selects the voltage unit and any other value the current unit; a null unit adds
        // nothing.
        const char* unit = IVMode == 1 ? record.VUnit : record.IUnit;
        if (unit != nullptr)
            text += QString::fromUtf8(unit);
        SetCell(0, row, QString::fromUtf8(record.Name));
        SetCell(1, row, text);
        // Once row passes the grid's row count, SetCell drops the remaining records.
        ++row;
    }
}

// --- Activation and clearing --------------------------------------------------------

void TEditForm::FormActivate() {
    // EditMode 0 just clears the form; 1 to 3 also fill it from the wizard; any other value leaves
    // it unchanged. Focus goes to Close in every case.
    const int32_t editMode = MainForm != nullptr ? MainForm->EditMode : 0;
    if (editMode == 0) {
        ClearForm();
    } else if (editMode >= 1 && editMode <= 3 && ClearForm()) {
        // The wizard's values exist only in the table, so closing prompts the user to save them.
        Modified = true;
        ApplyWizardSettings();
        RefreshGrid();
        lblSource->setText(QStringLiteral("New Configuration"));
        lblFilename->setVisible(false);
        EnableSends();
    }
    btnClose->setFocus();
}

bool TEditForm::ClearForm() {
    if (Modified && AnswerYes(QStringLiteral("Do you want to save the changes?"))) {
        // The user wants the changes kept: a cancelled save clears nothing, and a failed
        // one throws before anything is cleared.
        if (SaveWithDialog(ParameterFile(FactoryMode()), SaveDlg) == 0)
            return false;
        btnSave->setEnabled(false);
    }
    // Empties every grid row without changing the row count.
    for (int row = 1; row < RowCount(); ++row) {
        SetCell(0, row, QString());
        SetCell(1, row, QString());
    }
    btnToDrive->setEnabled(false);
    btnToNV->setEnabled(false);
    btnSave->setEnabled(false);
    btnToDrive->setText(kSendToDrive);
    btnToNV->setText(kSendToNV);
    btnSave->setText(kSaveFile);
    lblSource->setText(QStringLiteral("Please Load Parameters from Drive, NV Memory or File"));
    lblFilename->setVisible(false);
    // Reset after the grid is emptied, so the table and the grid are both blank until the next
    // load.
    SymTable.ResetToDefaults();
    // Also cleared when the user answered No, so those changes are discarded.
    Modified = false;
    return true;
}

void TEditForm::EnableSends() {
    btnToDrive->setEnabled(true);
    btnToNV->setEnabled(true);
    btnSave->setEnabled(true);
}

// --- Loads --------------------------------------------------------------------------

void TEditForm::btnFromDriveClick() {
    // A save the user cancelled in ClearForm stops the load with the grid untouched.
    if (!ClearForm())
        return;
    // Set before the read, since the read fills these records and a failure message names them.
    ParamList = NVSet();
    ShowLoaded(DataProcess::ReadListFromDrive(ParamList),
               QStringLiteral("NV Parameters From Drive"));
}

void TEditForm::btnFromNVClick() {
    if (!ClearForm())
        return;
    ParamList = NVSet();
    ShowLoaded(DataProcess::ReadListFromNV(ParamList),
               QStringLiteral("NV Parameters From NV Memory"));
}

void TEditForm::ShowLoaded(BatchResult result, const QString& source) {
    // On failure the form stays cleared and the send buttons stay disabled.
    if (!BatchSucceeded(result)) {
        ShowTransferFailure(result, QStringLiteral("Transmission Error When Reading "));
        return;
    }
    // The row count comes before RefreshGrid, which never changes it.
    SetRowCount(BatchRows(result));
    RefreshGrid();
    lblSource->setText(source);
    EnableSends();
}

void TEditForm::btnOpenClick() {
    if (!ClearForm())
        return;
    // When no file is opened, the form stays cleared.
    if (!OpenWithDialog(ParameterFile(FactoryMode()), OpenDlg, *lblFilename, *lblSource))
        return;
    PrepareRows();
    RefreshGrid();
    EnableSends();
}

void TEditForm::PrepareRows() {
    ParamList = NVSet();
    for (const VarTable& record : ParamList) {
        // An exact, case-sensitive match; the value sets IVMode before RefreshGrid reads it from
        // the table.
        if (std::strcmp(record.Name, "IVMode") == 0)
            IVMode = record.Value.load();
    }
    // Adds one for the heading row: 40 parameters give 41 rows, so 40 grid rows.
    SetRowCount(static_cast<int>(ParamList.size()) + 1);
}

void TEditForm::ShowTransferFailure(BatchResult result, const QString& prefix) {
    Say(nvforms::TransferFailureText(result, ParamList, prefix));
}

// --- Sends --------------------------------------------------------------------------

void TEditForm::ShowSendFailure(BatchResult result, const QString& holder) {
    Say(nvforms::SendFailureText(result, ParamList,
                                 QStringLiteral("Transmission Error When Writing "), holder));
}

// Results below ModelDiffers are link statuses and are shown by their label; results above it are
// shown as a system error.
bool TEditForm::ModelCheckPasses(int32_t check) {
    if (check == ModelMatches)
        return true;
    if (check < ModelDiffers)
        Say(StatLabel(check));
    else if (check == ModelDiffers)
        Say(QStringLiteral("Model doesn't match"));
    else
        Say(QStringLiteral("System Error"));
    return false;
}

// Checks the table's current IVMode rather than the member, so a mode changed in a dialog since
// the last refresh is counted.
bool TEditForm::SetWithinLimits() {
    ParamList = NVSet();
    int32_t ivMode = 0;
    if (!SymTable.GetValue("IVMode", ivMode)) {
        Say(QStringLiteral("System Error"));
        return false;
    }
    const std::vector<DataProcess::OutOfRange> outside =
        DataProcess::ValuesOutOfRange(ParamList, ivMode);
    if (outside.empty())
        return true;
    Say(nvforms::OutOfRangeText(QStringLiteral("Values out of range, nothing was sent:"), outside));
    return false;
}

// Nothing is written until the model is read, the values fit their limits and the model check
// passes, in that order.
void TEditForm::btnToDriveClick() {
    int32_t model = 0;
    if (!SymTable.GetValue("Model", model)) {
        Say(QStringLiteral("System Error"));
        return;
    }
    if (!SetWithinLimits())
        return;
    if (!ModelCheckPasses(DataProcess::CheckModelOnDrive(model)))
        return;
    // Rebuilt just before the write, so any failure text names the records actually sent.
    ParamList = NVSet();
    const BatchResult written = DataProcess::WriteListToDrive(ParamList);
    if (!BatchSucceeded(written)) {
        ShowSendFailure(written, QStringLiteral("the drive"));
        return;
    }
    // Shows "Done" until Timer2 fires 2000 ms later.
    btnToDrive->setText(QStringLiteral("Done"));
    Timer2.Start();
}

void TEditForm::btnToNVClick() {
    int32_t model = 0;
    if (!SymTable.GetValue("Model", model)) {
        Say(QStringLiteral("System Error"));
        return;
    }
    if (!SetWithinLimits())
        return;
    // The factory writes any model into a drive's memory.
    if (!FactoryMode() && !ModelCheckPasses(DataProcess::CheckModelInNV(model)))
        return;
    ParamList = NVSet();
    const BatchResult written = DataProcess::WriteListToNV(ParamList);
    if (!BatchSucceeded(written)) {
        ShowSendFailure(written, QStringLiteral("NV memory"));
        return;
    }
    // Runs only after a write that succeeded. If it fails, its status is shown but the button
    // still shows "Done".
    const StatCode erased = DataProcess::EraseNV();
    if (erased != LinkOk)
        Say(StatLabel(erased));
    btnToNV->setText(QStringLiteral("Done"));
    Timer3.Start();
}

void TEditForm::Timer2Timer() {
    btnToDrive->setText(kSendToDrive);
}

void TEditForm::Timer3Timer() {
    btnToNV->setText(kSendToNV);
}

// --- Save, clear, close, help -------------------------------------------------------

void TEditForm::btnSaveClick() {
    // A result of 0 (cancelled) leaves Modified and the Save button unchanged.
    if (SaveWithDialog(ParameterFile(FactoryMode()), SaveDlg) == 0)
        return;
    btnSave->setEnabled(false);
    Modified = false;
}

void TEditForm::btnCleanClick() {
    // The result is ignored: after a save the user cancelled, the form simply stays as it is.
    ClearForm();
}

bool TEditForm::AskToSaveOnClose() {
    // Returns true without saving when nothing changed or the user answered No; Modified is
    // cleared in both cases.
    if (Modified && AnswerYes(QStringLiteral("Do you want to save the parameters in a file?"))) {
        // The user wants the changes kept: after a cancelled save the window stays open with
        // them, and a failed save throws before Modified is cleared.
        if (SaveWithDialog(ParameterFile(FactoryMode()), SaveDlg) == 0)
            return false;
        btnSave->setEnabled(false);
    }
    Modified = false;
    return true;
}

void TEditForm::btnCloseClick() {
    // When the user cancels the save, the modal result is not set and the window stays open.
    if (AskToSaveOnClose())
        SetModalResult(zk::platform::kModalCancel);
}

bool TEditForm::FormCloseQuery() {
    // After the Close button this finds Modified false and asks nothing.
    return AskToSaveOnClose();
}

void TEditForm::btnHelpClick() {
    zk::platform::RequestHelp(zk::platform::HelpRequest::Context(kHelpContext));
}

// --- Grid events --------------------------------------------------------------------

void TEditForm::SelectCell(int col) {
    // Any column other than 0 counts as the value column.
    IsValueColumn = col == 0 ? 0 : 1;
}

void TEditForm::StringGrid1DbleClick() {
    // Double-clicks in the name column open nothing.
    if (IsValueColumn != 1)
        return;
    const int row = StringGrid1->currentRow();
    if (row < 0)
        return;
    // currentRow is zero-based and Cell's rows start at 1, hence the +1.
    SelName = Cell(0, row + 1).toStdString();
    // Empty rows, beyond the loaded set, are ignored.
    if (SelName.empty())
        return;
    if (!SymTable.Exists(SelName)) {
        Say(QStringLiteral("Invalid Name"));
        return;
    }
    // Tells the dialog to read the SelName and IVMode that this editor registered.
    if (MainForm != nullptr)
        MainForm->DialogMode = TValueDialog::kFromNVEditor;
    const int32_t type = SymTable.GetType(SelName);
    zk::platform::ModalForm* dialog = nullptr;
    // Type 0 gets the boolean dialog, 1 the list dialog and any other type the edit dialog,
    // matching RefreshGrid's split at type 2.
    if (type == 0)
        dialog = ValBooldlg;
    else if (type == 1)
        dialog = ValCmbdlg;
    else
        dialog = ValEditdlg;
    if (dialog != nullptr)
        dialog->ShowModal();
    // Runs even when no dialog opened or the dialog was cancelled.
    EnableSends();
}

void TEditForm::NameKeyDown() {
    // The main window's help hook asks GetSelectedName for the key.
    zk::platform::RequestHelp(zk::platform::HelpRequest::PartialKey(QString()));
}

// F1 is consumed so the grid never sees it; all other events go on to the base class.
bool TEditForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        zk::platform::Guard([this] { NameKeyDown(); });
        return true;
    }
    return ModalForm::eventFilter(watched, event);
}

QWidget* TEditForm::HelpGrid() const {
    return StringGrid1;
}

std::string TEditForm::GetSelectedName() const {
    // Outside the grid the help key gets an empty name.
    if (!StringGrid1->hasFocus())
        return {};
    const int row = StringGrid1->currentRow();
    return row < 0 ? std::string() : Cell(0, row + 1).toStdString();
}

// --- Wizard ---------------------------------------------------------------------------

void TEditForm::ApplyWizardSettings() {
    // User parameters go back to their defaults before the wizard's values override them;
    // factory-only parameters are left as they are.
    for (const VarTable& record : SymTable.GetUserNVVars())
        SymTable.SetValue(record.Name, record.Default);
    // Counted from NVSet, so in factory mode the rows cover the whole NV set.
    SetRowCount(static_cast<int>(NVSet().size()) + 1);

    // A null page result skips its whole group of parameters.
    if (const MotorDataResults* motor = WizardSources.MotorData) {
        SymTable.SetValue("PoleCount", motor->PoleCountKey);
        SymTable.SetValue("Kip", motor->KipKey);
    }
    const ControlResults* control = WizardSources.Control;
    if (control != nullptr) {
        SymTable.SetValue("IVMode", control->IVMode);
        SymTable.SetValue("CmdSrc", control->CmdSrc);
        SymTable.SetValue("CmdF0", control->CmdF0Key);
        SymTable.SetValue("EncOut", control->EncOutKey);
    }

    const int32_t editMode = MainForm != nullptr ? MainForm->EditMode : 0;
    const PwmResults* pwm = nullptr;
    if (editMode == 1 && control != nullptr) {
        // The command variable drives the full range of the chosen mode.
        const bool voltage = control->IVMode != 0;
        const int32_t mode = voltage ? 1 : 0;
        const float level = voltage ? 290.0f : 10.6f;
        int32_t plus = 0;
        int32_t minus = 0;
        // Converts the level in the chosen mode into the raw value in plus: 290 and -290 in
        // voltage mode, 10.6 and -10.6 in current mode.
        DataProcess::ParseAndCheck("PWMPlus", mode, level, plus);
        DataProcess::ParseAndCheck("PWMMinus", mode, -level, minus);
        SymTable.SetValue("PWMPlus", plus);
        SymTable.SetValue("PWMMinus", minus);
    } else if (editMode == 2) {
        pwm = WizardSources.VoltagePwm;
    } else if (editMode == 3) {
        pwm = WizardSources.CurrentPwm;
    }
    if (pwm != nullptr) {
        SymTable.SetValue("PWMPlus", pwm->PWMPlus);
        SymTable.SetValue("PWMMinus", pwm->PWMMinus);
        SymTable.SetValue("ILmtPlus", pwm->ILmtPlus);
        SymTable.SetValue("ILmtMinus", pwm->ILmtMinus);
    }
}
