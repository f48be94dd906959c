#include "gui/storage/welcome_dialog.h"

#include "base/paths.h"
#include "document/position_document.h"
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
    const QString name = language == 2 ? QStringLiteral("pictures/leiste_e.png") : QStringLiteral("pictures/leiste_d.png");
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
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Willkommen beim NORVICK VRK - System"));
    setFixedSize(650, 565);

    banner_ = new QLabel(this);
    banner_->setObjectName(QStringLiteral("Image1"));
    banner_->setGeometry(2, 2, kBannerWidth, kBannerHeight);

    auto label = [this](const char* name, const QRect& place, int pixels, bool bold, const QColor& colour) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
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
    label("Label1", QRect(16, 134, 360, 26), 20, true, kNavy);
    label("Label2", QRect(16, 162, 380, 18), 13, true, kNavy);
    label("Label3", QRect(16, 181, 380, 18), 13, true, kNavy);
    const QColor grey(0x40, 0x40, 0x40);
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "Label" + QByteArray::number(4 + i);
        label(name.constData(), QRect(384, 134 + 16 * i, 182, 16), 11, false, grey);
    }

    auto languageButton = [this](const char* name, const QString& text, int x) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setCheckable(true);
        b->setAutoRaise(false);
        QFont f = font();
        f.setBold(true);
        b->setFont(f);
        b->setGeometry(x, 136, 36, 26);
        return b;
    };
    german_ = languageButton("SpeedButton1", QStringLiteral("DE"), 570);
    english_ = languageButton("SpeedButton2", QStringLiteral("EN"), 608);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setGeometry(10, 208, 630, 246);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    small.setPixelSize(12);
    list_->setFont(small);
    for (int i = 0; i < 15; ++i)
        list_->addItem(QString());

    terms_ = new QCheckBox(this);
    terms_->setObjectName(QStringLiteral("CheckBox1"));
    terms_->setGeometry(12, 462, 420, 22);
    QFont bold = font();
    bold.setBold(true);
    terms_->setFont(bold);
    terms_->setChecked(true);

    newProject_ = new QRadioButton(this);
    newProject_->setObjectName(QStringLiteral("RadioButton1"));
    newProject_->setGeometry(12, 496, 320, 22);
    newProject_->setChecked(true);
    existingProject_ = new QRadioButton(this);
    existingProject_->setObjectName(QStringLiteral("RadioButton2"));
    existingProject_->setGeometry(12, 522, 320, 22);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setGeometry(438, 516, 96, 30);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    cancel_->setGeometry(542, 516, 96, 30);
    cancel_->setAutoDefault(false);

    connect(german_, &QToolButton::clicked, this, [this] { ChooseLanguage(1); });
    connect(english_, &QToolButton::clicked, this, [this] { ChooseLanguage(2); });
    connect(terms_, &QCheckBox::clicked, this, &WelcomeDialog::TermsClicked);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    TermsClicked(true);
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
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        QFont f = list_->font();
        f.setBold(heading && !item->text().trimmed().isEmpty());
        item->setFont(f);
        heading = item->text().trimmed().isEmpty();
    }
}

void WelcomeDialog::ShowLanguage()
{
    const int language = document_.State().View.LanguageFlag;
    german_->setChecked(language == 1);
    english_->setChecked(language != 1);
    banner_->setPixmap(QPixmap::fromImage(WelcomeBanner(language == 1 ? 1 : 2)));
}

void WelcomeDialog::ChooseLanguage(int language)
{
    document_.ApplyView([language](DesignState& s) { s.View.LanguageFlag = language; });
    ShowLanguage();
    if (actions_.SetLanguage)
        actions_.SetLanguage();
    MarkHeadings();
}

void WelcomeDialog::TermsClicked(bool ticked)
{
    TermsAccepted = ticked ? 1 : 0;
    QPalette pal = terms_->palette();
    pal.setColor(QPalette::WindowText, ticked ? kAccepted : kRefused);
    pal.setColor(QPalette::ButtonText, ticked ? kAccepted : kRefused);
    terms_->setPalette(pal);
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
    const bool newProject = newProject_->isChecked();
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
