/*
 * Runs the companion's main window, in which a drawing is chosen, its rows and options are edited,
 * and the result is handed over when the window closes. The constructor only builds the controls;
 * the first show event runs Activate, which finds the CAD path and then reads the settings and the
 * import mode from the exchange folder that depends on it. Import either fills the rows from the
 * drawing or, in import mode 1, just takes the file name and closes. Edits flow into settings_ and
 * slots_ as they are made, and closeEvent writes the hand-over files and the settings.
 */
#include "companion/gui/companion_window.h"

#include "base/qt_texts.h"
#include "companion/core/cad_path.h"
#include "companion/core/companion_texts.h"
#include "companion/core/exchange_drawing.h"
#include "companion/core/hand_over_files.h"
#include "companion/core/input_filters.h"
#include "companion/gui/about_box.h"
#include "companion/gui/companion_environment.h"
#include "companion/gui/companion_pictures.h"
#include "companion/gui/labelled_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brelt {

namespace {

// Control names of the document form; the window texts and tests find the
// controls by them.
constexpr const char* kRowLabelNames[] = {"", "Label8", "Label9", "Label10", "Label11", "Label12", "Label18"};
// Rows count from 1, so index 0 is a filler in these three tables. Each needs an entry for every
// index up to kPinRow.
constexpr const char* kRowArticleNames[] = {"", "Label13", "Label14", "Label15", "Label16", "Label17", "Label19"};
constexpr const char* kRowEditNames[] = {"", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
// Indexed by the integer value of OptionEdit, so the order here must follow that enum and there
// must be one name for each value below Count.
constexpr const char* kOptionEditNames[] = {"ProLabelEdit1", "ProLabelEdit2", "ProLabelEdit3", "ProLabelEdit4"};

// Returns the same pointer with its own type, so that a control can be created, named and stored
// or connected in one expression.
template <typename T>
T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

const QString kNavyBold = QStringLiteral("color: navy; font-weight: bold;");

// The folder part of a chosen file, without its last separator.
QString FolderOf(const QString& path)
{
    // Both separators are accepted, even mixed in one path, and the later one wins. lastIndexOf
    // gives -1 for a missing one, so a bare file name yields an empty folder. For "C:\a/b.x" the
    // positions are 2 and 4, and the result is "C:\a".
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? QString() : path.left(cut);
}

}  // namespace

// The order matters: SetDefaultOptions writes into the edits, the cover list and the pen menu, and
// ApplyLanguage looks up controls by name and passes the language on to the about box. Both
// therefore come after everything has been built. No file is read here.
CompanionWindow::CompanionWindow(CompanionEnvironment& environment, QString startDirectory, QWidget* parent)
    : QMainWindow(parent), environment_(environment), startDirectory_(std::move(startDirectory))
{
    setObjectName(QStringLiteral("Main_F"));
    setWindowTitle(QStringLiteral("NORVICK Sandwichankersystem"));
    // The close box is the only border icon.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    BuildMenus();
    BuildToolBar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    // The two panels share one layout and take turns: the welcome panel is visible until Import
    // swaps them, and Activate swaps them back.
    welcomePanel_ = BuildWelcomePanel();
    rowsPanel_ = BuildRowsPanel();
    layout->addWidget(welcomePanel_);
    layout->addWidget(rowsPanel_);
    rowsPanel_->hide();
    setCentralWidget(central);
    // The central widget is held at its layout's size hint, so it follows whichever panel is
    // visible and the user cannot stretch it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    about_ = new AboutBox(this);
    resize(408, 428);
    SetDefaultOptions();
    ApplyLanguage();
}

CompanionWindow::~CompanionWindow() = default;

// Menus and actions are created without text. ApplyLanguage fills them in by object name, so a new
// entry needs a name here and a text under that name in the window text table.
void CompanionWindow::BuildMenus()
{
    QMenuBar* bar = Named(menuBar(), "MainMenu1");
    QMenu* file = Named(bar->addMenu(QString()), "Datei1");
    connect(Named(file->addAction(QString()), "Import1"), &QAction::triggered, this, &CompanionWindow::Import);
    Named(file->addSeparator(), "N1");
    connect(Named(file->addAction(QString()), "Beenden1"), &QAction::triggered, this, &QWidget::close);

    QMenu* settings = Named(bar->addMenu(QString()), "Einstellungen1");
    QMenu* language = Named(settings->addMenu(QString()), "Sprache1");
    germanAction_ = Named(language->addAction(QString()), "deutsch1");
    englishAction_ = Named(language->addAction(QString()), "englisch1");
    QMenu* pens = Named(settings->addMenu(QString()), "Stifte1");
    penChangeAction_ = Named(pens->addAction(QString()), "aendern1");
    penKeepAction_ = Named(pens->addAction(QString()), "nichtndern1");
    QMenu* names = Named(settings->addMenu(QString()), "EBTNamenlnge1");
    shortNamesAction_ = Named(names->addAction(QString()), "bis8Zeichen1");
    longNamesAction_ = Named(names->addAction(QString()), "mehrals8Zeichen1");
    for (QAction* a :
         {germanAction_, englishAction_, penChangeAction_, penKeepAction_, shortNamesAction_, longNamesAction_})
        a->setCheckable(true);
    // No action group keeps these pairs exclusive. A click first toggles the action itself, and
    // the setter then sets both marks of the pair, so clicking the marked entry leaves it marked.
    // The setters' setChecked calls do not emit triggered, so they cannot call themselves again.
    connect(germanAction_, &QAction::triggered, this, [this] { SetLanguage(1); });
    connect(englishAction_, &QAction::triggered, this, [this] { SetLanguage(2); });
    connect(penChangeAction_, &QAction::triggered, this, [this] { SetPenChange(1); });
    connect(penKeepAction_, &QAction::triggered, this, [this] { SetPenChange(0); });
    connect(shortNamesAction_, &QAction::triggered, this, [this] { SetEbtNameLength(8); });
    connect(longNamesAction_, &QAction::triggered, this, [this] { SetEbtNameLength(256); });

    QMenu* info = Named(bar->addMenu(QString()), "Info1");
    connect(Named(info->addAction(QString()), "Information1"), &QAction::triggered, this, [this] { ShowAbout(1); });
    connect(Named(info->addAction(QString()), "Bemessungsgrundlage1"), &QAction::triggered, this,
            [this] { ShowAbout(2); });
}

void CompanionWindow::BuildToolBar()
{
    QToolBar* bar = Named(addToolBar(QString()), "ToolBar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    // Keeps a right click on the toolbar from reaching the main window, whose built-in menu would
    // let the user hide the bar.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);

    importButton_ = Named(new QToolButton(bar), "SpeedButton1");
    importButton_->setIcon(ImportGlyph());
    importButton_->setFixedHeight(32);
    connect(importButton_, &QToolButton::clicked, this, &CompanionWindow::Import);

    cadPathPanel_ = Named(new QWidget(bar), "Panel4");
    cadPathPanel_->setFixedSize(280, 32);
    auto* pathLayout = new QVBoxLayout(cadPathPanel_);
    pathLayout->setContentsMargins(4, 0, 4, 0);
    pathLayout->setSpacing(0);
    cadPathCaption_ = Named(new QLabel(cadPathPanel_), "Label5");
    cadPathLabel_ = Named(new QLabel(cadPathPanel_), "Label22");
    cadPathLabel_->setCursor(Qt::PointingHandCursor);
    ShowCadPathAsLink(false);
    pathLayout->addWidget(cadPathCaption_);
    pathLayout->addWidget(cadPathLabel_);
    // Panel and label are both watched, so a click beside the path text works like one on it.
    // eventFilter consumes the release, so a click on the label does not go on to the panel and
    // open the dialog twice.
    cadPathPanel_->installEventFilter(this);
    cadPathLabel_->installEventFilter(this);

    exitButton_ = Named(new QToolButton(bar), "SpeedButton2");
    exitButton_->setIcon(ExitGlyph());
    exitButton_->setFixedHeight(32);
    connect(exitButton_, &QToolButton::clicked, this, &QWidget::close);

    bar->addWidget(importButton_);
    Named(bar->addSeparator(), "ToolButton1");
    bar->addWidget(cadPathPanel_);
    Named(bar->addSeparator(), "ToolButton11");
    bar->addWidget(exitButton_);
}

QWidget* CompanionWindow::BuildWelcomePanel()
{
    auto* panel = Named(new QWidget(this), "Panel0");
    // The same measures are the minimum size of the rows panel, so the window does not shrink when
    // the panels are swapped.
    panel->setFixedSize(400, 332);
    auto* layout = new QVBoxLayout(panel);
    layout->addStretch();
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        auto* label = Named(new QLabel(panel), name);
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.3);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // The names are plain char pointers, so their contents are compared and not their
        // addresses. Only the first label is blue and has a gap below it.
        if (qstrcmp(name, "Label1") == 0) {
            label->setStyleSheet(QStringLiteral("color: blue;"));
            layout->addWidget(label);
            layout->addSpacing(16);
        } else {
            layout->addWidget(label);
        }
    }
    layout->addStretch();
    return panel;
}

// Builds the controls for all rows and options once. Later imports only change texts and
// visibility, so pointers to the controls stay valid for the life of the window.
QWidget* CompanionWindow::BuildRowsPanel()
{
    auto* panel = Named(new QWidget(this), "Panel1");
    panel->setMinimumSize(400, 332);
    auto* layout = new QVBoxLayout(panel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    articleHead_ = Named(new QLabel(panel), "Label6");
    ebtHead_ = Named(new QLabel(panel), "Label7");
    grid->addWidget(articleHead_, 0, 1);
    grid->addWidget(ebtHead_, 0, 2);
    for (int k = 1; k <= kPinRow; ++k) {
        Row& row = rows_[k];
        row.label = Named(new QLabel(QStringLiteral("%1. Bez.").arg(k), panel), kRowLabelNames[k]);
        row.article = Named(new QLabel(QStringLiteral("%1. Art.").arg(k), panel), kRowArticleNames[k]);
        row.ebt = Named(new QLineEdit(panel), kRowEditNames[k]);
        for (QWidget* w :
             {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.article), static_cast<QWidget*>(row.ebt)})
            w->setStyleSheet(kNavyBold);
        row.ebt->setMaximumWidth(130);
        row.ebt->installEventFilter(this);
        grid->addWidget(row.label, k, 0);
        grid->addWidget(row.article, k, 1);
        grid->addWidget(row.ebt, k, 2);
        // An edit typed by the user stands for its slot in a later import
        // of a file that lacks the key.
        connect(row.ebt, &QLineEdit::textEdited, this, [this, k](const QString& text) {
            // textEdited is emitted for typing only, not for setText, so filling the rows from a
            // drawing does not come through here. The slot is looked up at the time of the edit
            // because each import may map the rows anew. Slot 0 means the row stands for no single
            // slot, and the text then stays in the edit alone.
            if (rowSlot_[k] >= 1 && rowSlot_[k] <= kMaxDesignations)
                slots_.ebtNumbers[rowSlot_[k]] = text;
        });
        // This choice holds only until a drawing has been imported; ShowRows then sets the
        // visibility of each row.
        const bool shownAtDesign = k == 1 || k == 2 || k == kPinRow;
        row.label->setVisible(shownAtDesign);
        row.article->setVisible(shownAtDesign);
        row.ebt->setVisible(shownAtDesign);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    cornerBarPanel_ = Named(new QFrame(panel), "Panel2");
    static_cast<QFrame*>(cornerBarPanel_)->setFrameShape(QFrame::StyledPanel);
    auto* corner = new QGridLayout(cornerBarPanel_);
    cornerBarsBox_ = Named(new QCheckBox(cornerBarPanel_), "CheckBox1");
    corner->addWidget(cornerBarsBox_, 0, 0, 1, 3);
    for (int i = 0; i < int(OptionEdit::Count); ++i) {
        // The panel for the mesh edit does not exist yet, so that edit starts without a parent and
        // is given one further down. Until then no other widget owns it.
        const bool mesh = i == int(OptionEdit::FieldBarDiameter);
        auto* edit = new LabelledEdit(mesh ? nullptr : cornerBarPanel_);
        Named(edit, kOptionEditNames[i]);
        // Focus and key events go to the inner line edit, so the filter is installed there, and
        // eventFilter compares against the same inner object.
        edit->Edit()->installEventFilter(this);
        edit->hide();
        optionEdits_[i] = edit;
        if (!mesh)
            corner->addWidget(edit, 1, i);
    }
    QFont large = optionEdits_[0]->font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    optionEdits_[0]->setFont(large);
    cornerBarPanel_->hide();
    layout->addWidget(cornerBarPanel_);
    // clicked is used here and not toggled, because ShowOptions calls setChecked, which emits
    // toggled. Only a real click may change the setting.
    connect(cornerBarsBox_, &QCheckBox::clicked, this, [this](bool on) {
        settings_.options.cornerBarsOn = on ? 1 : 0;
        ShowOptions();
    });

    // The mesh options are kept and handed over but never offered.
    meshPanel_ = Named(new QFrame(panel), "Panel3");
    auto* meshLayout = new QHBoxLayout(meshPanel_);
    meshBox_ = Named(new QCheckBox(meshPanel_), "CheckBox2");
    meshLayout->addWidget(meshBox_);
    // This gives the edit its owner. It must happen after meshPanel_ has been created and before
    // the window can be destroyed.
    optionEdits_[int(OptionEdit::FieldBarDiameter)]->setParent(meshPanel_);
    meshLayout->addWidget(optionEdits_[int(OptionEdit::FieldBarDiameter)]);
    meshPanel_->hide();
    layout->addWidget(meshPanel_);
    connect(meshBox_, &QCheckBox::clicked, this, [this](bool on) {
        settings_.options.meshOn = on ? 1 : 0;
        ShowOptions();
    });

    layout->addStretch();
    auto* bottom = new QHBoxLayout;
    coverLabel_ = Named(new QLabel(panel), "Label20");
    coverCombo_ = Named(new QComboBox(panel), "ComboBox1");
    coverCombo_->setEditable(true);
    coverCombo_->installEventFilter(this);
    coverUnit_ = Named(new QLabel(QStringLiteral("cm"), panel), "Label21");
    // Fires for a picked item as well as for typed text. Text that gives no cover, such as a
    // half-typed number, leaves the last good value in force. Code that fills or selects the list
    // must block this signal, or the stored cover would be overwritten.
    connect(coverCombo_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (const auto cover = ConcreteCoverFromInput(text, DecimalSeparator()))
            settings_.options.concreteCover = *cover;
    });
    continueButton_ = Named(new QPushButton(panel), "BitBtn1");
    // The flag has to be set before close(), because closeEvent runs inside that call and copies
    // it into the hand-over.
    connect(continueButton_, &QPushButton::clicked, this, [this] {
        importDone_ = 1;
        close();
    });
    bottom->addWidget(coverLabel_);
    bottom->addWidget(coverCombo_);
    bottom->addWidget(coverUnit_);
    bottom->addStretch();
    bottom->addWidget(continueButton_);
    layout->addLayout(bottom);
    return panel;
}

// Follows the default locale at the time of the call and takes only the first character of its
// decimal point, with a full stop as fallback. Parsing and formatting of lengths and covers both
// use it, so that what is shown can be read back.
QChar CompanionWindow::DecimalSeparator() const
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

// Worked out anew on each call, because choosing another CAD program changes activeCadPath_ and
// with it the folder. Do not keep the result across such a change.
QString CompanionWindow::ExchangeFolderNow() const
{
    return ExchangeFolder(activeCadPath_, startDirectory_);
}

QString CompanionWindow::DrawingFolder() const
{
    // Before any drawing was chosen the dialog opens where the main program
    // hands its drawing over.
    return settings_.projectPath.isEmpty() ? ExchangeFolderNow() : settings_.projectPath;
}

void CompanionWindow::ShowActiveCadPath()
{
    // A long path keeps its start and its end; the whole one is the tip.
    QFont bold = cadPathLabel_->font();
    // The style sheet draws the path in bold, so it has to be measured in bold too, or the
    // shortened text would still be too wide. With a panel of 280 and margins of 4 on each side,
    // 272 pixels are available.
    bold.setBold(true);
    const QMargins margins = cadPathPanel_->layout()->contentsMargins();
    const int width = cadPathPanel_->width() - margins.left() - margins.right();
    cadPathLabel_->setText(QFontMetrics(bold).elidedText(activeCadPath_, Qt::ElideMiddle, width));
    cadPathLabel_->setToolTip(activeCadPath_);
}

// Show events come again when a hidden or minimized window returns, so the flag limits centring
// and this activation to the first one.
void CompanionWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!activated_) {
        activated_ = true;
        // Subtracting the window's own centre gives its top-left corner. On a free area of 1920 by
        // 1040 at the origin, a window of 408 by 428 goes to (959 - 203, 519 - 213) = (756, 306).
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        Activate();
    }
}

// Brings the window to its starting state, both at the first show and after the about box. The
// steps build on each other: defaults, CAD path, exchange folder, settings, import mode, and
// finally texts in the language just read. A later run returns to the welcome panel, clears
// importDone_ and replaces the options with the defaults and whatever the settings file holds.
void CompanionWindow::Activate()
{
    activated_ = true;
    setWindowTitle(QStringLiteral("NORVICK VRK-System"));
    SetDefaultOptions();
    importDone_ = 0;
    welcomePanel_->show();
    rowsPanel_->hide();
    // The system file is looked up while the defaults are in force, so its
    // not-found text is the German one until the settings are read.
    activeCadPath_ = LookUpActiveCadPath(startDirectory_, ActivationNotFoundText(settings_.options.language));
    // The folder is derived from activeCadPath_, so this must follow the lookup above. If there is
    // no settings file, the defaults stay in force.
    const QDir folder(ExchangeFolderNow());
    const QString settingsPath = folder.filePath(QString::fromLatin1(kSettingsFileName));
    if (QFileInfo::exists(settingsPath))
        ReadSettings(settingsPath);
    const QString modePath = folder.filePath(QString::fromLatin1(kImportModeFileName));
    if (QFileInfo::exists(modePath)) {
        const ImportModeRead read = ReadImportModeFile(modePath);
        if (!read.ok()) {
            environment_.ShowMessage(this, CompanionEnvironment::Icon::Critical, messageCaption_,
                                     ImportModeErrorText(read.error, settings_.options.language));
            return;
        }
        // A file that was read without error but holds no mode leaves the current mode unchanged.
        if (read.mode)
            importMode_ = *read.mode;
    }
    ApplyLanguage();
    ShowActiveCadPath();
}

void CompanionWindow::SetDefaultOptions()
{
    // The qualifier is needed: inside the class the plain name would find this member function,
    // which takes no argument.
    brelt::SetDefaultOptions(settings_.options);
    const CompanionOptions& o = settings_.options;
    ApplyEbtNameLength();
    const QChar sep = DecimalSeparator();
    optionEdits_[int(OptionEdit::CornerBarDiameter)]->Edit()->setText(QString::number(o.cornerBarDiameter));
    optionEdits_[int(OptionEdit::CornerBarCount)]->Edit()->setText(QString::number(o.cornerBarCount));
    optionEdits_[int(OptionEdit::CornerBarLength)]->Edit()->setText(FormatGeneralFloat(o.cornerBarLength, sep));
    optionEdits_[int(OptionEdit::FieldBarDiameter)]->Edit()->setText(QString::number(o.fieldBarDiameter));
    // Clearing and refilling the list changes its current text. Unblocked, the handler would store
    // the first item as the cover before SelectCover had read the default.
    const QSignalBlocker block(coverCombo_);
    coverCombo_->clear();
    coverCombo_->addItems(CoverItems(sep));
    SelectCover();
    SetPenChange(o.penChange);
}

void CompanionWindow::ReadSettings(const QString& path)
{
    ReadCompanionSettingsFile(path, settings_);
    CompanionOptions& o = settings_.options;
    // Only 8 and 256 can be chosen in the menu, so any other stored length is moved to one of
    // them: 5 becomes 8, and 12 becomes 256.
    if (o.ebtNameLength != 8 && o.ebtNameLength != 256)
        o.ebtNameLength = o.ebtNameLength < 8 ? 8 : 256;
    SetEbtNameLength(o.ebtNameLength);
    const QChar sep = DecimalSeparator();
    optionEdits_[int(OptionEdit::CornerBarDiameter)]->Edit()->setText(QString::number(o.cornerBarDiameter));
    optionEdits_[int(OptionEdit::CornerBarCount)]->Edit()->setText(QString::number(o.cornerBarCount));
    optionEdits_[int(OptionEdit::CornerBarLength)]->Edit()->setText(FormatGeneralFloat(o.cornerBarLength, sep));
    optionEdits_[int(OptionEdit::FieldBarDiameter)]->Edit()->setText(QString::number(o.fieldBarDiameter));
    ShowOptions();
    // A cover that is no item leaves the list as it was; the value counts.
    const QSignalBlocker block(coverCombo_);
    SelectCover();
}

// Both callers block the combo box's signals first, so a selection made here is not parsed back
// into the settings. A negative index means that the cover is not in the list, and the list then
// stays as it is.
void CompanionWindow::SelectCover()
{
    const int index = CoverItemIndex(settings_.options.concreteCover);
    if (index >= 0)
        coverCombo_->setCurrentIndex(index);
}

// Carries the state from the settings to the controls, never the other way. Only the value 1
// counts as on. The mesh edit may be set visible here and still not appear, because its panel
// stays hidden.
void CompanionWindow::ShowOptions()
{
    const CompanionOptions& o = settings_.options;
    cornerBarsBox_->setChecked(o.cornerBarsOn == 1);
    for (OptionEdit e : {OptionEdit::CornerBarDiameter, OptionEdit::CornerBarCount, OptionEdit::CornerBarLength})
        optionEdits_[int(e)]->setVisible(o.cornerBarsOn == 1);
    meshBox_->setChecked(o.meshOn == 1);
    optionEdits_[int(OptionEdit::FieldBarDiameter)]->setVisible(o.meshOn == 1);
}

void CompanionWindow::ApplyEbtNameLength()
{
    // Text already longer stays as it is.
    for (int k = 1; k <= kPinRow; ++k) {
        const QString text = rows_[k].ebt->text();
        rows_[k].ebt->setMaxLength(settings_.options.ebtNameLength);
        if (rows_[k].ebt->text() != text) {
            const QSignalBlocker block(rows_[k].ebt);
            rows_[k].ebt->setText(text);
        }
    }
}

void CompanionWindow::SetEbtNameLength(int length)
{
    settings_.options.ebtNameLength = length;
    ApplyEbtNameLength();
    shortNamesAction_->setChecked(length == 8);
    longNamesAction_->setChecked(length != 8);
    // An action made by QMenu::addAction is a child of that menu, which is how the menu is found
    // without a member of its own. An action created with another parent would make this cast
    // return null.
    qobject_cast<QMenu*>(shortNamesAction_->parent())
        ->setDefaultAction(length == 8 ? shortNamesAction_ : longNamesAction_);
}

// The value 1 marks the first entry and any other value the second, but the number itself is
// stored unchanged and handed over as it is.
void CompanionWindow::SetPenChange(int flag)
{
    settings_.options.penChange = flag;
    penChangeAction_->setChecked(flag == 1);
    penKeepAction_->setChecked(flag != 1);
    qobject_cast<QMenu*>(penChangeAction_->parent())->setDefaultAction(flag == 1 ? penChangeAction_ : penKeepAction_);
}

void CompanionWindow::SetLanguage(int language)
{
    settings_.options.language = language;
    ApplyLanguage();
}

// Sets the visible texts for the language in the settings, so SetLanguage stores the number before
// calling this. If there are no messages for that number, nothing is touched and the previous
// texts remain.
void CompanionWindow::ApplyLanguage()
{
    const int language = settings_.options.language;
    const auto messages = MessagesFor(language);
    if (!messages)
        return;
    SwitchQtTexts(language);
    germanAction_->setChecked(language == 1);
    englishAction_->setChecked(language == 2);
    qobject_cast<QMenu*>(germanAction_->parent())->setDefaultAction(language == 1 ? germanAction_ : englishAction_);
    // Kept as members because the message boxes in other methods use them later.
    messageCaption_ = messages->caption;
    blankPathMessage_ = messages->blankPath;
    cadPathPrompt_ = messages->cadPathPrompt;

    // The about box is a child too: look only in the window's own parts.
    const std::array<QWidget*, 3> parts{menuBar(), findChild<QToolBar*>(QStringLiteral("ToolBar1")), centralWidget()};
    for (const WindowText& text : MainWindowTexts()) {
        const QString name = QString::fromLatin1(text.control);
        const QString value = TextFor(text, language);
        if (text.role == TextRole::Title) {
            setWindowTitle(value);
            continue;
        }
        QObject* target = nullptr;
        for (QWidget* part : parts) {
            // The first part that holds the name wins. A name found in none of them is skipped, so
            // the table may list controls that this window lacks.
            if (part && (target = part->findChild<QObject*>(name)))
                break;
        }
        if (!target)
            continue;
        // A hint becomes a tool tip whatever the kind of control. Other texts depend on the type:
        // push buttons, tool buttons and check boxes share the QAbstractButton branch.
        if (text.role == TextRole::Hint) {
            if (auto* widget = qobject_cast<QWidget*>(target))
                widget->setToolTip(value);
        } else if (auto* action = qobject_cast<QAction*>(target)) {
            action->setText(value);
        } else if (auto* menu = qobject_cast<QMenu*>(target)) {
            menu->setTitle(value);
        } else if (auto* label = qobject_cast<QLabel*>(target)) {
            label->setText(value);
        } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            button->setText(value);
        } else if (auto* edit = qobject_cast<LabelledEdit*>(target)) {
            edit->SetCaption(value);
        }
    }
    // Follows the loop so that the path stands in its label even if the table has a text for it.
    ShowActiveCadPath();
    std::array<QString, kPinRow + 1> rowArticles;
    for (int k = 1; k <= kPinRow; ++k)
        rowArticles[k] = rows_[k].article->text();
    // Row labels depend on the imported slots and on the articles now shown, so they cannot come
    // from the fixed table. A row without a result keeps its label.
    const auto labels = RowLabelsForLanguage(slots_, pinSlot_, rowArticles, language);
    for (int k = 1; k <= kPinRow; ++k) {
        if (labels[k])
            rows_[k].label->setText(*labels[k]);
    }
    about_->ApplyLanguage(language);
}

// Takes a drawing from the file dialog to the filled rows. The old file name is dropped first, so
// after a cancelled dialog closeEvent hands over no drawing.
void CompanionWindow::Import()
{
    drawingFileName_.clear();
    if (importMode_ == 1) {
        ImportOnly();
        return;
    }
    served_.fill(QString());
    rowSlot_.fill(0);
    const QString path = environment_.ChooseDrawingFile(this, DrawingFolder());
    if (path.isEmpty())
        return;
    drawingFileName_ = path;
    settings_.projectPath = FolderOf(path);

    welcomePanel_->hide();
    rowsPanel_->show();
    // ImportOnly hides these controls too, so they are shown explicitly and not just through their
    // panel.
    for (QWidget* w :
         {static_cast<QWidget*>(articleHead_), static_cast<QWidget*>(ebtHead_), static_cast<QWidget*>(coverLabel_),
          static_cast<QWidget*>(coverUnit_), static_cast<QWidget*>(coverCombo_)})
        w->show();

    // A read error is reported but does not end the import. What was read still goes to
    // ImportDrawingRows, and its result decides whether the rows are shown.
    ExchangeDrawingRead read = ReadExchangeDrawingFile(path, settings_.options.language);
    if (!read.ok())
        environment_.ShowMessage(this, CompanionEnvironment::Icon::Warning, messageCaption_,
                                 DrawingNotReadText(read.error, settings_.options.language));
    // The present slots, anchor system and count go in as well, so that values from an earlier
    // import or typed by the user can stand in for keys the file lacks.
    const DrawingImport import = ImportDrawingRows(read.drawing, slots_, anchorSystem_, designationCount_,
                                                   settings_.options.language, settings_.options.ebtNameLength);
    if (!import.ok()) {
        // A refused drawing is not handed over.
        drawingFileName_.clear();
        environment_.ShowMessage(this, CompanionEnvironment::Icon::Warning, messageCaption_,
                                 DrawingNotReadText(import.error, settings_.options.language));
        return;
    }
    ShowRows(import);
}

// Takes over the state of an accepted import and then fills the controls. Whatever it stores here
// is the starting point for the next import and part of what closeEvent hands over.
void CompanionWindow::ShowRows(const DrawingImport& import)
{
    const DrawingRows& r = import.rows;
    slots_ = import.designationSlots;
    anchorSystem_ = r.anchorSystem;
    designationCount_ = r.designationCount;
    pinSlot_ = r.pinSlot;
    fileEbtNumbers_ = r.fileEbtNumbers;
    // The corner bar options are offered only for a drawing with at least one opening in the
    // facing.
    cornerBarPanel_->setVisible(r.facingOpeningCount > 0);
    for (int k = 1; k <= kPinRow; ++k) {
        const DrawingRow& line = r.rows[k];
        Row& row = rows_[k];
        row.label->setVisible(line.shown);
        row.article->setVisible(line.shown);
        row.ebt->setVisible(line.shown);
        // Stored before hidden rows are skipped, so that no row keeps an entry from the previous
        // drawing.
        served_[k] = line.served;
        if (!line.shown)
            continue;
        if (line.label)
            row.label->setText(*line.label);
        row.article->setText(line.article);
        const QSignalBlocker block(row.ebt);
        row.ebt->setText(line.ebtNumber);
    }
    // The slot each edit was filled from; KRT rows stand for groups.
    rowSlot_.fill(0);
    switch (static_cast<AnchorSystem>(anchorSystem_)) {
    case AnchorSystem::BqWy:
        // Here row k stands for slot k, provided it is shown and serves something. In the Dlx case
        // below, the second row stands for slot 4, so an edit there is aimed at ebtNumbers[4] and
        // not at ebtNumbers[2].
        for (int k = 1; k <= kAnchorRows; ++k)
            rowSlot_[k] = r.rows[k].shown && !r.rows[k].served.isEmpty() ? k : 0;
        break;
    case AnchorSystem::Dlx:
        rowSlot_[1] = r.rows[1].served.isEmpty() ? 0 : 1;
        rowSlot_[2] = r.rows[2].served.isEmpty() ? 0 : 4;
        break;
    default: break;
    }
    // Set outside the switch because the pin row has its own slot whatever the anchor system is.
    rowSlot_[kPinRow] = pinSlot_;
}

// Repeats the dialog until a usable path is chosen or the user cancels. Cancelling leaves the
// window open and importDone_ as it was.
void CompanionWindow::ImportOnly()
{
    for (;;) {
        const QString path = environment_.ChooseDrawingFile(this, DrawingFolder());
        if (path.isEmpty())
            return;
        // The CAD macro cannot open a path with a blank.
        if (path.contains(u' ')) {
            environment_.ShowMessage(this, CompanionEnvironment::Icon::Warning, messageCaption_, blankPathMessage_);
            continue;
        }
        // All three values must be in place before close(), because closeEvent writes them out
        // during that call.
        importDone_ = 1;
        drawingFileName_ = path;
        settings_.projectPath = FolderOf(path);
        for (QWidget* w : {static_cast<QWidget*>(articleHead_), static_cast<QWidget*>(ebtHead_),
                           static_cast<QWidget*>(rows_[1].label), static_cast<QWidget*>(rows_[1].article),
                           static_cast<QWidget*>(rows_[1].ebt), static_cast<QWidget*>(coverLabel_),
                           static_cast<QWidget*>(coverUnit_), static_cast<QWidget*>(coverCombo_)})
            w->hide();
        close();
        return;
    }
}

void CompanionWindow::ChooseCadProgram()
{
    environment_.ShowMessage(this, CompanionEnvironment::Icon::Warning, messageCaption_, cadPathPrompt_);
    const QString program = environment_.ChooseCadProgram(this, QStringLiteral("c:\\CAD.Programme"));
    if (program.isEmpty())
        return;
    // The new path replaces the old one before anything else, since the label and the exchange
    // folder below are both derived from it.
    activeCadPath_ =
        LookUpActiveCadPath(CadRootFromProgramPath(program), ChosenCadNotFoundText(settings_.options.language));
    ShowActiveCadPath();
    // The dialogs may have taken the pointer off the label, so the plain look is restored here
    // without waiting for a leave event.
    ShowCadPathAsLink(false);
    // Another CAD path can mean another exchange folder with its own import mode, so the mode is
    // read again. The settings are not, so the current options carry over. Without a file the mode
    // stays as it was.
    const QString modePath = QDir(ExchangeFolderNow()).filePath(QString::fromLatin1(kImportModeFileName));
    if (QFileInfo::exists(modePath)) {
        const ImportModeRead read = ReadImportModeFile(modePath);
        if (!read.ok())
            environment_.ShowMessage(this, CompanionEnvironment::Icon::Critical, messageCaption_,
                                     ImportModeErrorText(read.error, settings_.options.language));
        else if (read.mode)
            importMode_ = *read.mode;
    }
}

// Prepares the box for the chosen page and the current language before it is run. RunModal has to
// return before Activate resets the window.
void CompanionWindow::ShowAbout(int infoMode)
{
    infoMode_ = infoMode;
    about_->Prepare(infoMode_, settings_.options.language);
    environment_.RunModal(*about_);
    // Back in the main window: its activation runs again.
    Activate();
}

// Both looks are bold, so hovering does not change the text width that ShowActiveCadPath has
// measured.
void CompanionWindow::ShowCadPathAsLink(bool hovered)
{
    cadPathLabel_->setStyleSheet(hovered ? QStringLiteral("font-weight: bold; color: red; text-decoration: underline;")
                                         : QStringLiteral("font-weight: bold; color: black;"));
}

// Converts the typed text and, if that works, stores the value and writes it back in its normal
// form. Otherwise the setting and the text stay as they are, a message appears, and the result
// false lets closeEvent keep the window open.
bool CompanionWindow::TakeOptionEdit(OptionEdit which)
{
    QLineEdit* edit = optionEdits_[int(which)]->Edit();
    CompanionOptions& o = settings_.options;
    const QString typed = edit->text();
    bool taken = false;
    switch (which) {
    case OptionEdit::CornerBarDiameter:
        if (const auto d = CornerBarDiameterFromInput(typed)) {
            o.cornerBarDiameter = *d;
            edit->setText(QString::number(*d));
            taken = true;
        }
        break;
    case OptionEdit::CornerBarCount:
        if (const auto n = CornerBarCountFromInput(typed, o.cornerBarCount)) {
            o.cornerBarCount = *n;
            edit->setText(QString::number(*n));
            taken = true;
        }
        break;
    case OptionEdit::CornerBarLength:
        if (const auto l = CornerBarLengthFromInput(typed, DecimalSeparator())) {
            o.cornerBarLength = *l;
            edit->setText(FormatBarLength(*l, DecimalSeparator()));
            taken = true;
        }
        break;
    // The mesh diameter is not read from its edit, so there is nothing that could fail.
    default: return true;
    }
    if (!taken)
        environment_.ShowMessage(this, CompanionEnvironment::Icon::Critical, messageCaption_,
                                 NotANumberText(typed, o.language));
    return taken;
}

bool CompanionWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Enter moves to the next control instead of confirming.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Moving on takes the focus from the current edit, and the focus-out branch below then
            // takes over its value. Returning true keeps the key from the control itself.
            focusNextChild();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or a switch to another window is not the end of typing. This also covers
        // the message box of TakeOptionEdit, which would otherwise cause a second check of the
        // same text.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        for (OptionEdit e : {OptionEdit::CornerBarDiameter, OptionEdit::CornerBarCount, OptionEdit::CornerBarLength}) {
            if (watched == optionEdits_[int(e)]->Edit())
                TakeOptionEdit(e);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == cadPathPanel_ || watched == cadPathLabel_) {
            ChooseCadProgram();
            // Ends the handling of this release, so it does not travel from the label to its
            // parent panel.
            return true;
        }
        break;
    case QEvent::Enter:
        if (watched == cadPathLabel_)
            ShowCadPathAsLink(true);
        break;
    case QEvent::Leave:
        if (watched == cadPathLabel_)
            ShowCadPathAsLink(false);
        break;
    default: break;
    }
    // Focus and hover events are only observed and still reach the control, which needs them for
    // its cursor and its drawing.
    return QMainWindow::eventFilter(watched, event);
}

// Every way out passes through here: the menu entry, the exit button, the close box, the continue
// button and ImportOnly. It is therefore the one place where the results are written.
void CompanionWindow::closeEvent(QCloseEvent* event)
{
    // A value still being typed counts; one that does not convert keeps the
    // window open so that it can be mended.
    if (importMode_ == 0) {
        for (OptionEdit e : {OptionEdit::CornerBarDiameter, OptionEdit::CornerBarCount, OptionEdit::CornerBarLength}) {
            // An edit that has lost the focus within the window was already handled by
            // eventFilter, so only the one still holding it needs checking.
            if (optionEdits_[int(e)]->Edit()->hasFocus() && !TakeOptionEdit(e)) {
                event->ignore();
                return;
            }
        }
    }
    PlacementHandOver handOver;
    handOver.importDone = importDone_;
    handOver.drawingFileName = drawingFileName_;
    handOver.penChange = settings_.options.penChange;
    handOver.language = settings_.options.language;
    handOver.designationCount = designationCount_;
    // Hidden rows are copied too. The numbers come straight from the edits, so they include
    // whatever the user typed after the import.
    for (int k = 1; k <= kPinRow; ++k) {
        handOver.served[k] = served_[k];
        handOver.ebtTexts[k] = rows_[k].ebt->text();
    }
    handOver.fileEbtNumbers = fileEbtNumbers_;

    const QDir folder(ExchangeFolderNow());
    // The settings are written even if some hand-over files failed, and all failures are gathered
    // so that a single message can name them.
    QStringList failed = WriteHandOverFiles(folder.path(), handOver, settings_.options);
    const QString settingsPath = folder.filePath(QString::fromLatin1(kSettingsFileName));
    if (!WriteCompanionSettingsFile(settingsPath, settings_))
        failed << settingsPath;
    // The program closes all the same; the user learns what was not kept.
    if (!failed.isEmpty())
        environment_.ShowMessage(this, CompanionEnvironment::Icon::Warning, messageCaption_,
                                 FilesNotWrittenText(failed, settings_.options.language));
    event->accept();
}

}  // namespace brelt
