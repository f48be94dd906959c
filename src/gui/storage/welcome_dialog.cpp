#include "gui/storage/welcome_dialog.h"

#include "base/paths.h"
#include "document/position_document.h"
#include "gui/common/control_names.h"
#include "view/product_pictures.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using C = WelcomeControl;

constexpr auto kNames = ControlNames<WelcomeControl>({
    {C::Window, "Form12"},
    {C::Banner, "Image1"},
    {C::Heading, "Label1"},
    {C::ProgramLine, "Label2"},
    {C::VersionLine, "Label3"},
    {C::MakerStreet, "Label4"},
    {C::MakerTown, "Label5"},
    {C::MakerPhone, "Label6"},
    {C::MakerWeb, "Label7"},
    {C::GermanButton, "SpeedButton1"},
    {C::EnglishButton, "SpeedButton2"},
    {C::TermsList, "ListBox1"},
    {C::TermsBox, "CheckBox1"},
    {C::NewProjectButton, "RadioButton1"},
    {C::ExistingProjectButton, "RadioButton2"},
    {C::OkButton, "BitBtn1"},
    {C::CancelButton, "BitBtn2"},
});

constexpr int kBannerWidth = 646;
constexpr int kBannerHeight = 125;
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kAccepted(0x00, 0x80, 0x00);
const QColor kRefused(0xc0, 0x00, 0x00);

// A sandwich panel in section, drawn into `r`: facing layer, insulation
// with its hatch, load-bearing layer, and three anchors across.
void DrawPanelSection(QPainter& p, const QRectF& r)
{
    const double facing = r.height() * 0.26;
    const double insulation = r.height() * 0.30;
    const QRectF top(r.left(), r.top(), r.width(), facing);
    const QRectF middle(r.left(), top.bottom(), r.width(), insulation);
    const QRectF bottom(r.left(), middle.bottom(), r.width(), r.bottom() - middle.bottom());
    p.setPen(QPen(kConcreteOutline, 1));
    p.setBrush(kConcreteColor);
    p.drawRect(top);
    p.drawRect(bottom);
    p.setBrush(kInsulationColor);
    p.drawRect(middle);
    p.save();
    p.setClipRect(middle);
    p.setPen(QPen(kInsulationHatch, 1));
    for (double x = middle.left() - middle.height(); x < middle.right(); x += kHatchSpacing)
        p.drawLine(QPointF(x, middle.bottom()), QPointF(x + middle.height(), middle.top()));
    p.restore();
    p.setPen(QPen(kSteelColor, 3, Qt::SolidLine, Qt::RoundCap));
    for (double f : {0.2, 0.5, 0.8}) {
        const double x = r.left() + r.width() * f;
        p.drawLine(QPointF(x, top.top() + facing * 0.35), QPointF(x, bottom.bottom() - bottom.height() * 0.35));
    }
}

}  // namespace

QImage WelcomeBanner(int language)
{
    const QString name =
        language == 2 ? QStringLiteral("pictures/leiste_e.png") : QStringLiteral("pictures/leiste_d.png");
    QImage file(Paths::ResourceFile(name));
    if (!file.isNull())
        return file.scaled(kBannerWidth, kBannerHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage image(kBannerWidth, kBannerHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, kBannerWidth, 0);
    sky.setColorAt(0.0, kLogoBlue);
    sky.setColorAt(1.0, kAccentBlue);
    p.fillRect(image.rect(), sky);
    const QImage logo = DrawMakerLogo(language);
    // The logo on a white plate so that its blue stays readable.
    const QRect plate(18, 18, logo.width() + 16, logo.height() + 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(plate, 3, 3);
    p.drawImage(plate.left() + 8, plate.top() + 6, logo);
    QFont title = p.font();
    title.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    title.setPixelSize(22);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(18, 58, 380, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VRK-System"));
    QFont sub = title;
    sub.setPixelSize(13);
    sub.setBold(false);
    p.setFont(sub);
    p.drawText(QRect(18, 88, 400, 22), Qt::AlignLeft | Qt::AlignVCenter,
               language == 2 ? QStringLiteral("Anchoring of precast concrete sandwich panels")
                             : QStringLiteral("Verankerung von Sandwich-Fertigteilwänden"));
    DrawPanelSection(p, QRectF(430, 22, 196, 82));
    return image;
}

WelcomeDialog::WelcomeDialog(PositionDocument& document, WelcomeActions actions, QWidget* parent)
    : VrkDialog(parent), document_(document), actions_(std::move(actions))
{
    kNames.Named(this, C::Window);
    setWindowTitle(QStringLiteral("Willkommen beim NORVICK VRK - System"));
    setFixedSize(650, 565);

    bannerLabel_ = kNames.Named(new QLabel(this), C::Banner);
    bannerLabel_->setGeometry(2, 2, kBannerWidth, kBannerHeight);

    auto label = [this](C control, const QRect& place, int pixels, bool bold, const QColor& colour) {
        auto* l = kNames.Named(new QLabel(this), control);
        QFont f = font();
        f.setPixelSize(pixels);
        f.setBold(bold);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
        l->setGeometry(place);
        return l;
    };
    label(C::Heading, QRect(16, 134, 360, 26), 20, true, kNavy);
    label(C::ProgramLine, QRect(16, 162, 380, 18), 13, true, kNavy);
    label(C::VersionLine, QRect(16, 181, 380, 18), 13, true, kNavy);
    const QColor grey(0x40, 0x40, 0x40);
    const C makerLines[] = {C::MakerStreet, C::MakerTown, C::MakerPhone, C::MakerWeb};
    for (int i = 0; i < 4; ++i)
        label(makerLines[i], QRect(384, 134 + 16 * i, 182, 16), 11, false, grey);

    auto languageButton = [this](C control, const QString& text, int x) {
        auto* b = kNames.Named(new QToolButton(this), control);
        b->setText(text);
        b->setCheckable(true);
        b->setAutoRaise(false);
        QFont f = font();
        f.setBold(true);
        b->setFont(f);
        b->setGeometry(x, 136, 36, 26);
        return b;
    };
    germanButton_ = languageButton(C::GermanButton, QStringLiteral("DE"), 570);
    englishButton_ = languageButton(C::EnglishButton, QStringLiteral("EN"), 608);

    termsList_ = kNames.Named(new QListWidget(this), C::TermsList);
    termsList_->setGeometry(10, 208, 630, 246);
    termsList_->setSelectionMode(QAbstractItemView::NoSelection);
    termsList_->setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    small.setPixelSize(12);
    termsList_->setFont(small);
    for (int i = 0; i < 15; ++i)
        termsList_->addItem(QString());

    termsBox_ = kNames.Named(new QCheckBox(this), C::TermsBox);
    termsBox_->setGeometry(12, 462, 420, 22);
    QFont bold = font();
    bold.setBold(true);
    termsBox_->setFont(bold);
    termsBox_->setChecked(true);

    newProjectButton_ = kNames.Named(new QRadioButton(this), C::NewProjectButton);
    newProjectButton_->setGeometry(12, 496, 320, 22);
    newProjectButton_->setChecked(true);
    existingProjectButton_ = kNames.Named(new QRadioButton(this), C::ExistingProjectButton);
    existingProjectButton_->setGeometry(12, 522, 320, 22);

    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), this), C::OkButton);
    okButton_->setGeometry(438, 516, 96, 30);
    SetDefaultButton(okButton_);
    cancelButton_ = kNames.Named(new QPushButton(QStringLiteral("Abbruch"), this), C::CancelButton);
    cancelButton_->setGeometry(542, 516, 96, 30);
    cancelButton_->setAutoDefault(false);

    connect(germanButton_, &QToolButton::clicked, this, [this] { ChooseLanguage(1); });
    connect(englishButton_, &QToolButton::clicked, this, [this] { ChooseLanguage(2); });
    connect(termsBox_, &QCheckBox::clicked, this, &WelcomeDialog::AcceptTerms);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    AcceptTerms(true);
}

void WelcomeDialog::FillControls()
{
    ShowLanguage();
    MarkHeadings();
}

void WelcomeDialog::MarkHeadings()
{
    // A line after an empty one (and the first) heads a section.
    bool heading = true;
    for (int i = 0; i < termsList_->count(); ++i) {
        QListWidgetItem* item = termsList_->item(i);
        QFont f = termsList_->font();
        f.setBold(heading && !item->text().trimmed().isEmpty());
        item->setFont(f);
        heading = item->text().trimmed().isEmpty();
    }
}

void WelcomeDialog::ShowLanguage()
{
    const int language = document_.State().View.LanguageFlag;
    germanButton_->setChecked(language == 1);
    englishButton_->setChecked(language != 1);
    bannerLabel_->setPixmap(QPixmap::fromImage(WelcomeBanner(language == 1 ? 1 : 2)));
}

void WelcomeDialog::ChooseLanguage(int language)
{
    document_.ApplyView([language](ViewState& view) { view.LanguageFlag = language; });
    ShowLanguage();
    if (actions_.SetLanguage)
        actions_.SetLanguage();
    MarkHeadings();
}

void WelcomeDialog::AcceptTerms(bool ticked)
{
    TermsAccepted = ticked ? 1 : 0;
    QPalette pal = termsBox_->palette();
    pal.setColor(QPalette::WindowText, ticked ? kAccepted : kRefused);
    pal.setColor(QPalette::ButtonText, ticked ? kAccepted : kRefused);
    termsBox_->setPalette(pal);
}

QString WelcomeDialog::StartFolder(const QString& projectDirectory, bool newProject)
{
    QString folder = QDir::cleanPath(projectDirectory.trimmed());
    if (projectDirectory.trimmed().isEmpty() || !folder.contains(QLatin1Char('/')))
        return QDir::homePath();
    if (newProject) {
        folder = folder.left(folder.lastIndexOf(QLatin1Char('/')));
        if (folder.isEmpty())
            folder = QStringLiteral("/");
    }
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

bool WelcomeDialog::ProceedWithChoice()
{
    const bool newProject = newProjectButton_->isChecked();
    const QString folder = StartFolder(document_.State().View.ProjectDirectory, newProject);
    const auto& choose = newProject ? actions_.ChooseNewProject : actions_.ChooseExistingProject;
    const QString file = choose ? choose(folder) : QString();
    if (file.isEmpty())
        return false;
    if (actions_.ProjectChosen)
        actions_.ProjectChosen(file, newProject);
    return true;
}

bool WelcomeDialog::Run()
{
    for (;;) {
        const int answer = exec();
        if (answer != QDialog::Accepted || TermsAccepted != 1) {
            if (actions_.Terminate)
                actions_.Terminate();
            return false;
        }
        const bool chosen = ProceedWithChoice();
        if (actions_.LoadStockList)
            actions_.LoadStockList();
        if (chosen)
            return true;
    }
}
