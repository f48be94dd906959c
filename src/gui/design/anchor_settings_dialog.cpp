/*
 * Builds the anchor settings window from the control-name table and keeps it in step with the
 * controller's form. The constructor makes the widgets once; FillControls then opens the
 * transaction and creates the controller, which the handlers need before they can act. A user
 * action goes to the controller, AfterHandler serves the dialogs it asks for, and Render writes
 * the form back into the widgets, with rendering_ set so that this writing is not taken for input.
 * Run and done share running_ to decide when the transaction closes: after the calculation under
 * Run, at once otherwise.
 */
#include "gui/design/anchor_settings_dialog.h"

#include "document/undo_steps.h"
#include "gui/design/anchor_settings_controls.h"
#include "model/design_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

using C = AnchorSettingsControl;
using K = AnchorSettingsControlKind;

QPushButton* CommandButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    QFont font = button->font();
    font.setBold(true);
    font.setPixelSize(13);
    button->setFont(font);
    return button;
}

}  // namespace

AnchorSettingsDialog::AnchorSettingsDialog(PositionDocument& document, const DesignContext& context,
                                           std::function<Prompts&()> prompts, Openers openers, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts)),
      openers_(std::move(openers))
{
    setObjectName(AnchorSettingsFormName());
    setWindowTitle(QStringLiteral("Einstellungen für Ankerbemessung"));
    Build();
}

AnchorSettingsDialog::~AnchorSettingsDialog() = default;

// Makes the widget for one table row and connects it; Build adds the name, hint and place. Buttons
// and lists use signals that Qt sends for user actions, so the setters called in Render do not
// reach the controller again.
QWidget* AnchorSettingsDialog::BuildControl(AnchorSettingsControl control, QWidget* parent)
{
    const AnchorSettingsControlRow& row = AnchorSettingsControlRowOf(control);
    const QString caption = QString::fromUtf8(row.Caption);
    switch (row.Kind) {
    case K::Tabs: {
        systemTabs_ = new QTabWidget(parent);
        // Only a click on a tab is the user's; setting the tab from the form is not.
        connect(systemTabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
            // Qt reports a click on the bar beside the tabs as -1.
            if (index < 0)
                return;
            // The bar index is cast straight to the enum and Render casts back, so the Tab rows
            // must stand in the order of AnchorSystemTab.
            controller_->ChooseSystemTab(AnchorSystemTab(index));
            AfterHandler();
        });
        return systemTabs_;
    }
    case K::Tab: {
        // Made without a parent, since addTab takes the page over. The parent of a Tab row must be
        // the Tabs control for the cast below.
        auto* page = new QWidget;
        static_cast<QTabWidget*>(parent)->addTab(page, caption);
        return page;
    }
    case K::GroupBox: return new QGroupBox(caption, parent);
    case K::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameShape(QFrame::StyledPanel);
        return panel;
    }
    case K::RadioButton: {
        auto* b = new QRadioButton(caption, parent);
        // Each radio button acts on its own; the form decides what is selected.
        b->setAutoExclusive(false);
        // Without exclusivity Qt unchecks a selected button that is clicked again; the Render at
        // the end of AfterHandler puts back what the form holds.
        connect(b, &QRadioButton::clicked, this, [this, control] {
            controller_->Click(control);
            AfterHandler();
        });
        return b;
    }
    case K::CheckBox: {
        auto* b = new QCheckBox(caption, parent);
        connect(b, &QCheckBox::clicked, this, [this, control] {
            controller_->Click(control);
            AfterHandler();
        });
        return b;
    }
    case K::SpeedButton: {
        auto* b = new QToolButton(parent);
        b->setText(caption);
        connect(b, &QToolButton::clicked, this, [this, control] {
            controller_->Click(control);
            AfterHandler();
        });
        return b;
    }
    case K::ComboBox: {
        auto* list = new QComboBox(parent);
        connect(list, &QComboBox::activated, this, [this, control](int index) {
            controller_->Select(control, index);
            AfterHandler();
        });
        list->installEventFilter(this);
        return list;
    }
    case K::Edit: {
        auto* edit = new QLineEdit(caption, parent);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, control] {
            // editingFinished comes on Return and again when the focus leaves. isModified lets
            // only typed text through, since setText clears the flag.
            if (rendering_ || !edit->isModified())
                return;
            // Cleared before the controller is called: if a dialog opened in AfterHandler takes
            // the focus, the signal that follows finds nothing to do.
            edit->setModified(false);
            controller_->Leave(control, edit->text());
            AfterHandler();
        });
        return edit;
    }
    case K::Label: return new QLabel(caption, parent);
    case K::CommandButton: return CommandButton(caption, parent);
    }
    // Reached only by a kind without a case. Build uses the result at once, so a new kind needs
    // its case above.
    return nullptr;
}

void AnchorSettingsDialog::Build()
{
    setFixedSize(675, 416);
    // The places of the controls are made for a small, narrow face.
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setStretch(QFont::SemiCondensed);
    face.setPixelSize(11);
    setFont(face);

    // Children with a place stand where it says; the others are stacked
    // in their parent in the order of the table.
    QHash<QWidget*, int> nextY;
    // A parent's row must come before the rows of its children: controls_ is read for the parent
    // while this loop is still filling it.
    for (const AnchorSettingsControlRow& row : AnchorSettingsControlRows()) {
        QWidget* parent = row.Parent == C::Count ? this : controls_[std::size_t(row.Parent)];
        QWidget* w = BuildControl(row.Id, parent);
        w->setObjectName(QString::fromLatin1(row.Name));
        controls_[std::size_t(row.Id)] = w;
        controlOf_.insert(w, row.Id);
        // The tab widget sizes its pages itself, so a page gets no place, no hint and no event
        // filter.
        if (row.Kind == K::Tab)
            continue;
        if (row.Hint[0] != '\0')
            w->setToolTip(QString::fromUtf8(row.Hint));
        if (row.Place.isValid()) {
            w->setGeometry(row.Place);
        } else {
            const bool grouped = qobject_cast<QGroupBox*>(parent) != nullptr;
            const QSize hint = w->sizeHint();
            // nextY holds the next x for such a low parent and the next y for a higher one. Hints
            // 60 and 80 wide are set at x = 8 and x = 8 + 60 + 12 = 80.
            if (parent->height() <= 45) {
                // A group one line high takes its controls side by side.
                int& x = nextY[parent];
                if (x == 0)
                    x = 8;
                w->setGeometry(x, grouped ? 16 : 4, hint.width(), hint.height());
                x += hint.width() + 12;
            } else {
                int& y = nextY[parent];
                // Zero is what QHash gives a new key and marks the first child. In a group box,
                // controls 20 high stand at y = 18 and y = 18 + 20 + 4 = 42.
                if (y == 0)
                    y = grouped ? 18 : 6;
                w->setGeometry(8, y, std::max(hint.width(), parent->width() - 16), hint.height());
                y += hint.height() + 4;
            }
        }
        // The mouse arms the guarded boxes before a click can act.
        if (row.Kind != K::Tabs && row.Kind != K::CommandButton)
            w->installEventFilter(this);
    }

    Control(C::BasicSettingsButton)->hide();
    connect(static_cast<QPushButton*>(Control(C::CalculationButton)), &QPushButton::clicked, this, [this] {
        controller_->PrepareCalculation();
        done(Calculation);
    });
    connect(static_cast<QPushButton*>(Control(C::GeometryButton)), &QPushButton::clicked, this, [this] {
        controller_->PrepareGeometry();
        done(Geometry);
    });
    connect(static_cast<QPushButton*>(Control(C::BasicSettingsButton)), &QPushButton::clicked, this, [this] {
        if (openers_.ConcreteSettings)
            openers_.ConcreteSettings();
        controller_->Activate();
        Render();
    });
}

void AnchorSettingsDialog::FillControls()
{
    // The dialog works on the position from its opening to its closing;
    // the controls keep what they showed at the last opening.
    if (!transaction_)
        transaction_.emplace(document_.Begin(StepName(UndoStep::AnchorSettings)));
    // Taken out before the assignment below destroys the old controller. Each opening needs a new
    // one, built on the state of the current transaction.
    AnchorSettingsForm form = controller_ ? std::move(controller_->Form()) : AnchorSettingsForm{};
    controller_ =
        std::make_unique<AnchorSettingsController>(transaction_->State(), context_, prompts_(), std::move(form));
    controller_->Activate();
    Render();
}

int AnchorSettingsDialog::Run(CalculationRun calculation)
{
    // Holds back done, so the transaction is still open when exec returns and the calculation can
    // write to its state.
    running_ = true;
    const int result = exec();
    running_ = false;
    // The design runs on what the dialog left, as part of its step.
    if (result == Calculation && calculation && transaction_)
        calculation(transaction_->State());
    CloseTransaction(result);
    return result;
}

void AnchorSettingsDialog::done(int result)
{
    VrkDialog::done(result);
    if (!running_)
        CloseTransaction(result);
}

// Results 10 and 11 commit; QDialog's own codes, 0 for rejected and 1 for accepted, abort. Without
// an open transaction nothing happens, so a second call changes nothing.
void AnchorSettingsDialog::CloseTransaction(int result)
{
    if (!transaction_)
        return;
    if (result == Calculation || result == Geometry)
        transaction_->Commit();
    else
        transaction_->Abort();
    transaction_.reset();
}

bool AnchorSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    const auto found = w ? controlOf_.constFind(w) : controlOf_.constEnd();
    if (found != controlOf_.constEnd() && controller_) {
        if (event->type() == QEvent::Enter) {
            controller_->MouseEnter(found.value());
        } else if (event->type() == QEvent::FocusOut && qobject_cast<QComboBox*>(w) && !rendering_) {
            auto* list = static_cast<QComboBox*>(w);
            if (list->currentIndex() < 0) {
                controller_->Leave(found.value(), list->currentText());
                AfterHandler();
            }
        }
    }
    return VrkDialog::eventFilter(watched, event);
}

void AnchorSettingsDialog::AfterHandler()
{
    const AnchorSettingsRequests requests = controller_->TakeRequests();
    if (requests.KrtLengthType && openers_.KrtLength) {
        const int type = *requests.KrtLengthType;
        // Types count from 1 and the candidates from 0, so type 1 reads entry 0. A candidate that
        // is no button gives an empty caption.
        const auto* candidate = qobject_cast<QAbstractButton*>(Control(kKrtCandidates[std::size_t(type - 1)]));
        if (const std::optional<QString> designation =
                openers_.KrtLength(type, candidate ? candidate->text() : QString()))
            controller_->KrtLengthChosen(type, *designation);
    }
    if (requests.ConcreteSettings && openers_.ConcreteSettings) {
        openers_.ConcreteSettings();
        // A dialog opened from here closing makes this one active again.
        controller_->Activate();
    }
    Render();
}

void AnchorSettingsDialog::Render()
{
    if (!controller_)
        return;
    rendering_ = true;
    const AnchorSettingsForm& form = controller_->Form();
    // One index serves the form, controls_ and the role, so the form's states must follow the enum
    // and not the table order.
    for (std::size_t i = 0; i < kAnchorSettingsControlCount; ++i) {
        // The tabs show the form's tab (below); the commands are the window's.
        const K kind = AnchorSettingsControlRowOf(C(i)).Kind;
        if (kind == K::Tabs || kind == K::Tab || kind == K::CommandButton)
            continue;
        const FormControlState& c = form.Controls[i];
        QWidget* w = controls_[i];
        // Silences the widget itself for this pass. Events such as a loss of focus still reach
        // eventFilter, which therefore tests rendering_.
        const QSignalBlocker block(w);
        w->setVisible(c.Visible);
        w->setEnabled(c.Enabled);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setChecked(c.Checked);
            if (c.Caption)
                b->setText(*c.Caption);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (c.Caption)
                label->setText(*c.Caption);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (c.Caption)
                box->setTitle(*c.Caption);
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            if (!c.Items.isEmpty()) {
                QStringList current;
                for (int k = 0; k < list->count(); ++k)
                    current << list->itemText(k);
                if (current != c.Items) {
                    list->clear();
                    list->addItems(c.Items);
                }
            }
            // Comes after the refill, because adding to an empty list can select an entry by
            // itself. An index of -1 clears the edit text, so the form's text is written after it.
            list->setCurrentIndex(c.Index);
            if (c.Index < 0 && list->isEditable())
                list->setEditText(c.Text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(c.Text);
            edit->setModified(false);
        }
        // The normal colour comes from the dialog and not from the widget, whose palette may still
        // be red from an earlier pass.
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, c.Red ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        p.setColor(QPalette::ButtonText, c.Red ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
        w->setPalette(p);
        // Widens, and never narrows, a visible button inside a container: 80 with a hint of 95
        // becomes 95. Buttons placed directly on the dialog keep their width.
        if (c.Visible && w->parentWidget() && w->parentWidget() != this && w->width() < w->sizeHint().width() &&
            qobject_cast<QAbstractButton*>(w))
            w->resize(w->sizeHint().width(), w->height());
    }
    // The size group's controls stand where the arrangement's layout puts them.
    for (const auto& [control, place] : SizeGroupPlaces(form.SizeLayout))
        Control(control)->move(place);
    // Runs of blanks that lined texts up in a wider face would push the
    // end of a label under the field beside it.
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text().contains(blanks))
            label->setText(label->text().replace(blanks, QStringLiteral(" ")));
    }
    {
        const QSignalBlocker block(systemTabs_);
        systemTabs_->setCurrentIndex(int(form.ActiveTab));
        systemTabs_->setTabVisible(int(AnchorSystemTab::Krt), form.KrtTabVisible);
    }
    rendering_ = false;
}
