#include "gui/design/anchor_settings_dialog.h"

#include "base/colour_value.h"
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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Tabs of PageControl4 by their page names; the index is the tab's.
const char* const kTabPages[] = {"TabSheet6", "TabSheet7", "TabSheet1"};
const char* const kTabCaptions[] = {"  BQ; WY -", " KRT -   ", "DLX - Ankersystem"};

// Where the controls of the BQ-WY tab stand: the arrangement and its
// choice side by side, the height step below the choice, the embedment
// and the equal heights underneath.
QRect TabPlace(const QString& name)
{
    static const QHash<QString, QRect> places = {
        {QStringLiteral("GroupBox1"), QRect(4, 2, 122, 80)},     {QStringLiteral("GroupBox6"), QRect(130, 2, 117, 58)},
        {QStringLiteral("Label36"), QRect(134, 66, 40, 16)},     {QStringLiteral("SpeedButton6"), QRect(200, 62, 44, 22)},
        {QStringLiteral("Label30"), QRect(6, 90, 120, 16)},      {QStringLiteral("ComboBox5"), QRect(128, 87, 64, 21)},
        {QStringLiteral("Label31"), QRect(198, 90, 30, 16)},     {QStringLiteral("CheckBox3"), QRect(6, 112, 200, 18)},
    };
    return places.value(name);
}

QPushButton* CommandButton(const QString& name, const QString& caption, QRect place, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont font = button->font();
    font.setBold(true);
    font.setPixelSize(13);
    button->setFont(font);
    button->setGeometry(place);
    return button;
}

}  // namespace

AnchorSettingsDialog::AnchorSettingsDialog(DesignState& state, const DesignContext& context, std::function<Prompts&()> prompts, Openers openers,
               QWidget* parent)
    : VrkDialog(parent), prompts_(std::move(prompts)), openers_(std::move(openers))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Einstellungen für Ankerbemessung"));
    controller_ = std::make_unique<AnchorSettingsController>(state, context, prompts_());
    Build();
}

AnchorSettingsDialog::~AnchorSettingsDialog() = default;

void AnchorSettingsDialog::Build()
{
    setFixedSize(675, 416);
    // The places of the controls are made for a small, narrow face.
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setStretch(QFont::SemiCondensed);
    face.setPixelSize(11);
    setFont(face);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl4"));
    tabs_->setGeometry(0, 0, 255, 160);
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(kTabPages[i]));
        tabs_->addTab(page, QString::fromLatin1(kTabCaptions[i]));
        controls_.insert(page->objectName(), page);
    }
    // Only a click on a tab is the user's; setting the tab from the form is not.
    connect(tabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        controller_->ChangePage(index);
        AfterHandler();
    });

    // Children with a place stand where it says; the others are stacked
    // in their parent in the order of the list.
    QHash<QWidget*, int> nextY;
    for (const FormControlSpec& spec : AnchorSettingsController::ControlSpecs()) {
        QWidget* parent = spec.Parent.isEmpty() ? this : controls_.value(spec.Parent, this);
        QWidget* w = nullptr;
        switch (spec.Kind) {
        case FormControlKind::GroupBox: w = new QGroupBox(spec.Caption, parent); break;
        case FormControlKind::Panel: {
            auto* panel = new QFrame(parent);
            panel->setFrameShape(QFrame::StyledPanel);
            w = panel;
            break;
        }
        case FormControlKind::RadioButton: {
            auto* b = new QRadioButton(spec.Caption, parent);
            // Each radio button acts on its own; the form decides what is selected.
            b->setAutoExclusive(false);
            connect(b, &QRadioButton::clicked, this, [this, b] {
                controller_->Click(b->objectName());
                AfterHandler();
            });
            w = b;
            break;
        }
        case FormControlKind::CheckBox: {
            auto* b = new QCheckBox(spec.Caption, parent);
            connect(b, &QCheckBox::clicked, this, [this, b] {
                controller_->Click(b->objectName());
                AfterHandler();
            });
            w = b;
            break;
        }
        case FormControlKind::SpeedButton: {
            auto* b = new QToolButton(parent);
            b->setText(spec.Caption);
            connect(b, &QToolButton::clicked, this, [this, b] {
                controller_->Click(b->objectName());
                AfterHandler();
            });
            w = b;
            break;
        }
        case FormControlKind::ComboBox: {
            auto* list = new QComboBox(parent);
            if (!spec.Caption.isEmpty())
                list->addItems(spec.Caption.split(QLatin1Char('\n')));
            connect(list, &QComboBox::activated, this, [this, list](int index) {
                controller_->Select(list->objectName(), index);
                AfterHandler();
            });
            list->installEventFilter(this);
            w = list;
            break;
        }
        case FormControlKind::Edit: {
            auto* edit = new QLineEdit(parent);
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
                if (rendering_ || !edit->isModified())
                    return;
                edit->setModified(false);
                controller_->Exit(edit->objectName(), edit->text());
                AfterHandler();
            });
            w = edit;
            break;
        }
        case FormControlKind::Label: w = new QLabel(spec.Caption, parent); break;
        }
        w->setObjectName(spec.Name);
        if (!spec.Hint.isEmpty())
            w->setToolTip(spec.Hint);
        const QRect place = spec.Place.isValid() ? spec.Place : TabPlace(spec.Name);
        if (place.isValid()) {
            w->setGeometry(place);
        } else {
            const bool grouped = qobject_cast<QGroupBox*>(parent) != nullptr;
            const QSize hint = w->sizeHint();
            if (parent->height() <= 45) {
                // A group one line high takes its controls side by side.
                int& x = nextY[parent];
                if (x == 0)
                    x = 8;
                w->setGeometry(x, grouped ? 16 : 4, hint.width(), hint.height());
                x += hint.width() + 12;
            } else {
                int& y = nextY[parent];
                if (y == 0)
                    y = grouped ? 18 : 6;
                w->setGeometry(8, y, std::max(hint.width(), parent->width() - 16), hint.height());
                y += hint.height() + 4;
            }
        }
        // The mouse arms the guarded boxes before a click can act.
        w->installEventFilter(this);
        controls_.insert(spec.Name, w);
    }

    auto* geometry = CommandButton(QStringLiteral("BitBtn2"), QStringLiteral("Geometrie"), QRect(525, 294, 145, 50), this);
    auto* calculation =
        CommandButton(QStringLiteral("BitBtn1"), QStringLiteral("Berechnung"), QRect(525, 358, 145, 50), this);
    auto* basics = CommandButton(QStringLiteral("BitBtn3"), QStringLiteral("Grundeins..."), QRect(525, 232, 140, 50), this);
    basics->hide();
    connect(calculation, &QPushButton::clicked, this, [this] {
        controller_->PrepareCalculation();
        done(Calculation);
    });
    connect(geometry, &QPushButton::clicked, this, [this] {
        controller_->PrepareGeometry();
        done(Geometry);
    });
    connect(basics, &QPushButton::clicked, this, [this] {
        if (openers_.ConcreteSettings)
            openers_.ConcreteSettings();
        FillControls();
    });
}

void AnchorSettingsDialog::FillControls()
{
    controller_->Activate();
    Render();
}

bool AnchorSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && controls_.value(w->objectName()) == w) {
        if (event->type() == QEvent::Enter) {
            controller_->MouseMove(w->objectName());
        } else if (event->type() == QEvent::FocusOut && qobject_cast<QComboBox*>(w) && !rendering_) {
            auto* list = static_cast<QComboBox*>(w);
            if (list->currentIndex() < 0) {
                controller_->Exit(list->objectName(), list->currentText());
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
        if (const std::optional<QString> designation = openers_.KrtLength(*requests.KrtLengthType))
            controller_->KrtLengthChosen(*requests.KrtLengthType, *designation);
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
    rendering_ = true;
    const AnchorSettingsForm& form = controller_->Form();
    for (const auto& [name, c] : form.Controls) {
        QWidget* w = controls_.value(name);
        if (!w)
            continue;
        const QSignalBlocker block(w);
        w->setVisible(c.Visible);
        w->setEnabled(c.Enabled);
        if (c.Position)
            w->move(*c.Position);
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
                for (int i = 0; i < list->count(); ++i)
                    current << list->itemText(i);
                if (current != c.Items) {
                    list->clear();
                    list->addItems(c.Items);
                }
            }
            list->setCurrentIndex(c.Index);
            if (c.Index < 0 && list->isEditable())
                list->setEditText(c.Text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(c.Text);
            edit->setModified(false);
        }
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, c.Red ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        p.setColor(QPalette::ButtonText, c.Red ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
        w->setPalette(p);
        if (c.Visible && w->parentWidget() && w->parentWidget() != this && w->width() < w->sizeHint().width() &&
            qobject_cast<QAbstractButton*>(w))
            w->resize(w->sizeHint().width(), w->height());
    }
    // Runs of blanks that lined texts up in a wider face would push the
    // end of a label under the field beside it.
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text().contains(blanks))
            label->setText(label->text().replace(blanks, QStringLiteral(" ")));
    }
    {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(std::clamp(form.ActiveTab, 0, 2));
        tabs_->setTabVisible(1, form.KrtTabVisible);
    }
    rendering_ = false;
}
