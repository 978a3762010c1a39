// The main window's construction: folders, command line, help, the controls and menus.
#include "zktools/forms/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "zktools/brand/brand_picture.h"
#include "zktools/forms/connection_status.h"
#include "zktools/forms/program_folders.h"
#include "zktools/model/file_process.h"
#include "zktools/platform/command_line.h"
#include "zktools/platform/exception_guard.h"
#include "zktools/platform/own_colours.h"

using zk::platform::Guarded;
using zk::platform::IsFactoryCommandLine;

namespace {

// Teal fill for the client area, reapplied through KeepOwnColours in BuildWindow so a later
// palette change does not replace it.
const QColor kTeal(0x00, 0x80, 0x80);
// Every main button gets this fixed 300 by 40 pixel size, so the layout stacks them in one centred
// column and the size hint fixed at the end of BuildWindow follows from them.
constexpr int kButtonWidth = 300;
constexpr int kButtonHeight = 40;

// Creates a child push button in bold 13-pixel Verdana at the fixed button size; the parent owns
// it through Qt's parent-child ownership.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    font.setBold(true);
    button->setFont(font);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    return button;
}

// Appends an action to the menu and names it, so it can be found by object name like the widgets.
QAction* MakeItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// The same name goes on the menu and on its menu-bar action, so a lookup by that name finds either
// one.
QMenu* MakeMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

// Order matters: widgets, menus and handlers exist first, then the folders and factory mode are
// set, and FileProc gets the mode before InstallHelp, so FormCreate runs with AppDir, ParamDir and
// FactoryMode already filled.
TMainForm::TMainForm(const QStringList& arguments, const QString& programDir, QWidget* parent)
    : MainWindowForm(parent) {
    setObjectName(QStringLiteral("MainForm"));
    BuildWindow();

    const ProgramFolders folders = PrepareProgramFolders(programDir);
    AppDir = folders.appDir;
    ParamDir = folders.paramDir;
    FactoryMode = IsFactoryCommandLine(arguments);
    FileProc.SetFactoryMode(FactoryMode);
    InstallHelp();

    FormCreate();
}

// Each step has its own guard, so an exception while stopping the status thread still lets
// FormDestroy run; the thread is stopped before FormDestroy. The help hook is moved out, leaving
// previousHelpHook_ empty, before hook and file are put back.
TMainForm::~TMainForm() {
    zk::platform::Guard([this] { StopStatusThread(); });
    zk::platform::Guard([this] { FormDestroy(); });
    zk::platform::SetHelpHook(std::move(previousHelpHook_));
    zk::platform::SetHelpFile(previousHelpFile_);
}

void TMainForm::BuildWindow() {
    setWindowTitle(QStringLiteral("Vantor Tools"));
    // The window keeps its size: a maximise button would do nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // All controls sit on this one client widget, which becomes the central widget and owns them.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("pnlClient"));
    zk::platform::KeepOwnColours(
        *client, [](QPalette& palette) { palette.setColor(QPalette::Window, kTeal); });
    // Without auto-fill the teal Window colour would not be painted behind the picture and
    // buttons.
    client->setAutoFillBackground(true);

    imgPicture = new TBrandPicture(client);
    // Created in the tab order, so that the focus chain starts at the bottom button and the
    // window's first focus lands there.
    btnDiagnostics = MakeButton(client, "btnDiagnostics", QStringLiteral("Diagnostics"));
    btnEdit = MakeButton(client, "btnEdit", QStringLiteral("Edit NV Parameters"));
    btnOnline = MakeButton(client, "btnOnline", QStringLiteral("Edit Drive Variables Online"));
    btnConfigurationWizards =
        MakeButton(client, "btnConfigurationWizards", QStringLiteral("Configuration Wizard"));

    // Margins are left, top, right, bottom: 12, 12, 12 and 18 pixels.
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(12, 12, 12, 18);
    layout->setSpacing(10);
    layout->addWidget(imgPicture, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    // The visual order differs from the creation order: Diagnostics, created first, is placed
    // last.
    for (QPushButton* button : {btnEdit, btnOnline, btnConfigurationWizards, btnDiagnostics})
        layout->addWidget(button, 0, Qt::AlignHCenter);
    setCentralWidget(client);
    // Menus are built before ConnectHandlers, which binds their actions and would otherwise bind
    // null pointers.
    BuildMenus();

    // The bottom button comes first in the tab order, then the others from the top.
    setTabOrder(btnDiagnostics, btnEdit);
    setTabOrder(btnEdit, btnOnline);
    setTabOrder(btnOnline, btnConfigurationWizards);

    ConnectHandlers();

    // Taken after the layout is filled, so the fixed size covers the picture and all four buttons.
    setFixedSize(sizeHint());
}

// Three drop-down menus, then Exit as a plain action on the bar itself.
void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    mnuPortSelection = MakeMenu(bar, "mnuPortSelection", QStringLiteral("Port Selection"));
    mnuPLT1 = MakeItem(mnuPortSelection, "mnuPLT1", QStringLiteral("PLT1"));
    mnuPLT2 = MakeItem(mnuPortSelection, "mnuPLT2", QStringLiteral("PLT2"));
    mnuPLT3 = MakeItem(mnuPortSelection, "mnuPLT3", QStringLiteral("PLT3"));
    mnuOffline = MakeItem(mnuPortSelection, "mnuOffline", QStringLiteral("Off_line"));
    // A radio group shown by check marks; the handlers set the mark themselves.
    portGroup_ = new QActionGroup(this);
    // Exclusive: checking one port entry unchecks the others, so at most one is marked.
    portGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* item : {mnuPLT1, mnuPLT2, mnuPLT3, mnuOffline}) {
        item->setCheckable(true);
        portGroup_->addAction(item);
    }
    // The three PLT entries start disabled; until something enables them only Off_line can be
    // chosen.
    for (QAction* item : {mnuPLT1, mnuPLT2, mnuPLT3})
        item->setEnabled(false);

    mnuFunction = MakeMenu(bar, "mnuFunction", QStringLiteral("Functions"));
    mnuEdit = MakeItem(mnuFunction, "mnuEdit", QStringLiteral("Edit NV Parameters"));
    mnuOnline = MakeItem(mnuFunction, "mnuOnline", QStringLiteral("Edit Drive Variables Online"));
    mnuConfiguration =
        MakeItem(mnuFunction, "mnuConfiguration", QStringLiteral("Configuration Wizard"));
    mnuDiagnostics = MakeItem(mnuFunction, "mnuDiagnostics", QStringLiteral("Diagnostics"));

    mnuHelp = MakeMenu(bar, "mnuHelp", QStringLiteral("Help"));
    mnuContents = MakeItem(mnuHelp, "mnuContents", QStringLiteral("Contents"));
    mnuTopicSearch = MakeItem(mnuHelp, "mnuTopicSearch", QStringLiteral("Topic Search"));
    // The separator is an action too, named like the items.
    mnuN1 = mnuHelp->addSeparator();
    mnuN1->setObjectName(QStringLiteral("mnuN1"));
    mnuAbout = MakeItem(mnuHelp, "mnuAbout", QStringLiteral("About"));

    // A command in the menu bar itself.
    mnuExit = bar->addAction(QStringLiteral("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
}

// Each handler is wrapped in Guarded before it is connected; buttons and their menu twins get
// separate handlers of their own.
void TMainForm::ConnectHandlers() {
    const auto bind = [this](auto* sender, auto signal, void (TMainForm::*handler)()) {
        connect(sender, signal, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    bind(mnuPLT1, &QAction::triggered, &TMainForm::mnuPLT1Click);
    bind(mnuPLT2, &QAction::triggered, &TMainForm::mnuPLT2Click);
    bind(mnuPLT3, &QAction::triggered, &TMainForm::mnuPLT3Click);
    bind(mnuOffline, &QAction::triggered, &TMainForm::mnuOfflineClick);
    bind(btnEdit, &QPushButton::clicked, &TMainForm::btnEditClick);
    bind(mnuEdit, &QAction::triggered, &TMainForm::mnuEditClick);
    bind(btnOnline, &QPushButton::clicked, &TMainForm::btnOnlineClick);
    bind(mnuOnline, &QAction::triggered, &TMainForm::mnuOnlineClick);
    bind(btnConfigurationWizards, &QPushButton::clicked, &TMainForm::btnConfigurationWizardsClick);
    bind(mnuConfiguration, &QAction::triggered, &TMainForm::mnuConfigurationClick);
    bind(btnDiagnostics, &QPushButton::clicked, &TMainForm::btnDiagnosticsClick);
    bind(mnuDiagnostics, &QAction::triggered, &TMainForm::mnuDiagnosticsClick);
    bind(mnuContents, &QAction::triggered, &TMainForm::mnuContentsClick);
    bind(mnuTopicSearch, &QAction::triggered, &TMainForm::mnuTopicSearchClick);
    bind(mnuAbout, &QAction::triggered, &TMainForm::mnuAboutClick);
    bind(mnuExit, &QAction::triggered, &TMainForm::mnuExitClick);
}

// activated_ is not set here; while it stays false, activationQueued_ alone keeps a second show
// from queueing FormActivate again.
void TMainForm::showEvent(QShowEvent* event) {
    MainWindowForm::showEvent(event);
    // Activation work waits until the window is on screen, so a message it shows
    // appears above it.
    if (!activated_ && !activationQueued_) {
        activationQueued_ = true;
        // The queued connection posts the call to the event loop, so FormActivate runs after the
        // show has been processed rather than inside it.
        QMetaObject::invokeMethod(
            this, [this] { zk::platform::Guard([this] { FormActivate(); }); },
            Qt::QueuedConnection);
    }
}
