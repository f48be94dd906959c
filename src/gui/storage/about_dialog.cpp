/*
 * Shows a fixed-size dialog with two faces, program information or design basis, each with a
 * German and an English picture painted in code. The constructor creates the controls and paints
 * all four pictures once; Run then stores the mode and opens the dialog modally. FillControls
 * turns mode and language into logo, title, visible labels and the one visible picture. The
 * language is asked for through a callback at each use, and without a callback German applies.
 */
#include "gui/storage/about_dialog.h"

#include "gui/common/control_names.h"
#include "texts/maker_contact.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These object names do more than label the controls: Picture and Label find their widgets by
// them, and the panel's style sheet selects GroupBox1. A changed name has to be changed there too.
// Rows must stand in the order of the enum, which the assertion below checks.
constexpr auto kNames = ControlNames<AboutControl>({
    {AboutControl::Window, "Form10"},
    {AboutControl::Panel, "GroupBox1"},
    {AboutControl::Logo, "Image1"},
    {AboutControl::CompanyLabel, "Label1"},
    {AboutControl::StreetLabel, "Label2"},
    {AboutControl::TownLabel, "Label3"},
    {AboutControl::ProgramLabel, "Label4"},
    {AboutControl::CreditsLabel, "Label5"},
    {AboutControl::VersionLabel, "Label6"},
    {AboutControl::PictureFrame, "GroupBox2"},
    {AboutControl::InfoPictureGerman, "Image2"},
    {AboutControl::BasisPictureGerman, "Image3"},
    {AboutControl::InfoPictureEnglish, "Image4"},
    {AboutControl::BasisPictureEnglish, "Image5"},
    {AboutControl::ReleaseNotesLink, "Label7"},
    {AboutControl::OkButton, "BitBtn1"},
});
static_assert(kNames.FollowsEnumOrder());

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kConcrete(0xc8, 0xc8, 0xc4);
const QColor kInsulation(0xf2, 0xd8, 0x6a);
const QColor kSteel(0x4a, 0x5a, 0x70);

// A wall of three layers seen in section, `x` its left edge, layer widths
// in pixels, with one anchor through the insulation.
void DrawWallSection(QPainter& p, const QRectF& area, double facing, double insulation, double bearing)
{
    // Only left, top and height of the area count; the wall is as wide as its layers together, so
    // callers pass width 0. With left 16 and layers 40, 50 and 70 the edges lie at 16, 56, 106 and
    // 176.
    const double x0 = area.left();
    const QRectF f(x0, area.top(), facing, area.height());
    const QRectF i(f.right(), area.top(), insulation, area.height());
    const QRectF b(i.right(), area.top(), bearing, area.height());
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(kConcrete);
    p.drawRect(f);
    p.drawRect(b);
    p.setBrush(kInsulation);
    p.drawRect(i);
    // Hatching of the insulation.
    p.setPen(QPen(QColor(0xb0, 0x90, 0x20), 0.8));
    // Each stroke falls 6 px, and the loop ends before a stroke would touch the lower edge. For
    // top 14 and height 160 the strokes start at 20, 32 and so on up to 164, the last ending at
    // 170, above the edge at 174.
    for (double y = area.top() + 6; y + 6 < area.bottom(); y += 12)
        p.drawLine(QPointF(i.left() + 3, y), QPointF(i.right() - 3, y + 6));
    // The anchor: a sleeve through the insulation, bars into both layers.
    p.setPen(QPen(kSteel, 3));
    const double ay = area.center().y();
    // The sleeve ends 35 % into the facing and 70 % into the bearing layer: with the widths above
    // it runs from x 30 to x 155, at half height.
    p.drawLine(QPointF(f.left() + facing * 0.35, ay), QPointF(b.left() + bearing * 0.7, ay));
    p.setPen(QPen(kSteel, 2));
    // The two passes draw the halves above and below the axis, giving an upright bar 36 px long at
    // each end of the sleeve.
    for (double dy : {-18.0, 18.0}) {
        p.drawLine(QPointF(f.left() + facing * 0.35, ay + dy), QPointF(f.left() + facing * 0.35, ay));
        p.drawLine(QPointF(b.left() + bearing * 0.7, ay + dy), QPointF(b.left() + bearing * 0.7, ay));
    }
}

// Paints wall section, heading, four lines of text and the maker's e-mail at 484 x 190, the size
// the constructor gives the info labels, so nothing is cropped or scaled.
QPixmap InfoPicture(bool german, const MakerContact& maker)
{
    QPixmap pm(484, 190);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    DrawWallSection(p, QRectF(16, 14, 0, 160), 40, 50, 70);
    QFont title = p.font();
    title.setPixelSize(15);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kNavy);
    // Starts at 210 to stay clear of the section, whose right edge is at 176.
    const QRectF text(210, 20, 260, 150);
    p.drawText(QRectF(text.left(), text.top(), text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
               german ? QStringLiteral("Sandwichwandtafeln") : QStringLiteral("Sandwich wall panels"));
    // The painter's font is the heading font by now, so bold has to be switched off again.
    QFont body = p.font();
    body.setPixelSize(12);
    body.setBold(false);
    p.setFont(body);
    p.setPen(Qt::black);
    const QStringList lines =
        german
            ? QStringList{QStringLiteral("Verankerung von Vorsatzschalen"),
                          QStringLiteral("Flachanker, Manschettenanker,"), QStringLiteral("KRT-Anker und Nadeln"),
                          QStringLiteral("Stücklisten und U-Werte")}
            : QStringList{QStringLiteral("Anchoring of facing layers"), QStringLiteral("Flat anchors, sleeve anchors,"),
                          QStringLiteral("KRT anchors and pins"), QStringLiteral("Parts lists and U-values")};
    // Baselines lie at 54, 74, 94 and 114. The loop leaves y at 134, which puts the e-mail at 144;
    // a further line would push it down by 20.
    double y = text.top() + 34;
    for (const QString& line : lines) {
        p.drawText(QPointF(text.left(), y), line);
        y += 20;
    }
    p.setPen(kNavy);
    p.drawText(QPointF(text.left(), y + 10), maker.Value(QStringLiteral("MakerEmail")));
    return pm;
}

// Paints the same section with named layers beside the design basis text, at 472 x 232 to match
// the basis labels.
QPixmap BasisPicture(bool german, const MakerContact& maker)
{
    QPixmap pm(472, 232);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    DrawWallSection(p, QRectF(16, 16, 0, 200), 40, 50, 70);
    QFont body = p.font();
    body.setPixelSize(12);
    p.setFont(body);
    // Layer names under the section.
    p.setPen(Qt::black);
    QFont small = body;
    small.setPixelSize(10);
    p.setFont(small);
    // The name runs upwards inside its layer: the origin moves to the layer's middle, 16 + 20 =
    // 36, and the axes turn. The 4 px offset then shifts the baseline to the right, which roughly
    // centres the 10 px letters. Restoring is needed because the next translation counts from the
    // picture's corner.
    p.save();
    p.translate(16 + 20, 200);
    p.rotate(-90);
    p.drawText(QPointF(0, 4), german ? QStringLiteral("Vorsatzschale") : QStringLiteral("Facing layer"));
    p.restore();
    p.save();
    // Middle of the bearing layer: left edge 16, facing 40, insulation 50 and half of 70 give 141.
    // These numbers repeat the widths passed to DrawWallSection and must change with them.
    p.translate(16 + 40 + 50 + 35, 200);
    p.rotate(-90);
    p.drawText(QPointF(0, 4), german ? QStringLiteral("Tragschale") : QStringLiteral("Load-bearing layer"));
    p.restore();

    QFont title = body;
    title.setPixelSize(15);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kNavy);
    const double x = 210;
    p.drawText(QPointF(x, 34), german ? QStringLiteral("Bemessungsgrundlagen") : QStringLiteral("Design fundamentals"));
    p.setFont(body);
    p.setPen(Qt::black);
    // The approval numbers come from the maker data, so both languages show the same ones.
    const QString krt = maker.Value(QStringLiteral("ApprovalNumberKrt"));
    const QString bqwy = maker.Value(QStringLiteral("ApprovalNumberBqWy"));
    const QStringList lines = german ? QStringList{QStringLiteral("Allgemeine bauaufsichtliche Zulassungen:"),
                                                   QStringLiteral("  BQ / WY:  ") + bqwy,
                                                   QStringLiteral("  KRT:  ") + krt,
                                                   QStringLiteral("Lasten aus Eigengewicht, Wind und"),
                                                   QStringLiteral("Temperatur der Vorsatzschale"),
                                                   QStringLiteral("Teilsicherheitsbeiwerte nach Zulassung")}
                                     : QStringList{QStringLiteral("General technical approvals:"),
                                                   QStringLiteral("  BQ / WY:  ") + bqwy,
                                                   QStringLiteral("  KRT:  ") + krt,
                                                   QStringLiteral("Loads from self-weight, wind and"),
                                                   QStringLiteral("temperature of the facing layer"),
                                                   QStringLiteral("Partial safety factors as approved")};
    // Six lines at a step of 22 px have baselines from 60 to 170, within the height of 232.
    double y = 60;
    for (const QString& line : lines) {
        p.drawText(QPointF(x, y), line);
        y += 22;
    }
    return pm;
}

}  // namespace

// Sets up what stays the same for both modes and languages; whatever depends on them is left to
// FillControls.
AboutDialog::AboutDialog(const MakerContact& maker, QString resourceFolder, std::function<int()> language,
                         QWidget* parent)
    : VrkDialog(parent), maker_(maker), resourceFolder_(std::move(resourceFolder)), language_(std::move(language))
{
    kNames.Named(this, AboutControl::Window);
    // Both captions are kept as dynamic properties. FillControls reads one back by its name for
    // the window title, and a misspelt name would give an empty title.
    setProperty("ProgramInfoCaption", QStringLiteral("Programminformation"));
    setProperty("DesignBasisCaption", QStringLiteral("Bemessungsgrundlagen"));
    setFixedSize(500, 352);

    auto* panel = kNames.Named(new QGroupBox(this), AboutControl::Panel);
    // The panel leaves the lowest 26 px of the dialog free for the link and the OK button, which
    // are children of the dialog itself.
    panel->setGeometry(0, 0, 500, 326);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);
    panel->setStyleSheet(QStringLiteral("QGroupBox#GroupBox1 { border: none; background: white; }"));

    logo_ = kNames.Named(new QLabel(panel), AboutControl::Logo);
    logo_->setGeometry(12, 10, 220, 32);
    logo_->setScaledContents(true);
    const std::pair<AboutControl, int> makerLines[] = {
        {AboutControl::CompanyLabel, 8}, {AboutControl::StreetLabel, 24}, {AboutControl::TownLabel, 40}};
    for (const auto& [control, top] : makerLines) {
        auto* l = kNames.Named(new QLabel(panel), control);
        l->setGeometry(250, top, 240, 16);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The first two of these labels become navy below, so their order matters. FillControls shows
    // or hides all three together.
    labels_[0] = kNames.Named(new QLabel(panel), AboutControl::ProgramLabel);
    labels_[0]->setGeometry(12, 54, 476, 18);
    QFont heading(QStringLiteral("Arial"));
    heading.setBold(true);
    heading.setPixelSize(13);
    labels_[0]->setFont(heading);
    labels_[1] = kNames.Named(new QLabel(panel), AboutControl::CreditsLabel);
    labels_[1]->setGeometry(12, 72, 476, 16);
    labels_[2] = kNames.Named(new QLabel(panel), AboutControl::VersionLabel);
    labels_[2]->setGeometry(12, 304, 476, 16);
    for (int i = 0; i < 2; ++i) {
        QPalette navy = labels_[i]->palette();
        navy.setColor(QPalette::WindowText, kNavy);
        labels_[i]->setPalette(navy);
    }

    pictureFrame_ = kNames.Named(new QGroupBox(panel), AboutControl::PictureFrame);
    pictureFrame_->setGeometry(4, 100, 492, 200);
    // Even places hold the info pictures and odd ones the basis pictures, German before English.
    // The sizes below, DrawPictures and FillControls rely on this order.
    const AboutControl pictures[] = {AboutControl::InfoPictureGerman, AboutControl::BasisPictureGerman,
                                     AboutControl::InfoPictureEnglish, AboutControl::BasisPictureEnglish};
    for (int i = 0; i < 4; ++i) {
        pictures_[i] = kNames.Named(new QLabel(pictureFrame_), pictures[i]);
        pictures_[i]->setGeometry(4, 5, i % 2 == 0 ? 484 : 472, i % 2 == 0 ? 190 : 232);
    }
    // Needs the four labels to exist. A later change of language only switches visibility and
    // repaints nothing.
    DrawPictures();

    link_ = kNames.Named(new LinkLabel(this), AboutControl::ReleaseNotesLink);
    link_->setText(QStringLiteral("Neuerungen / Release Notes"));
    link_->setGeometry(12, 330, 260, 18);
    // The path is formed at the click, so it follows the language of that moment. Without a
    // callback 1 is passed, the value that counts as German throughout.
    connect(link_, &LinkLabel::clicked, this, [this] {
        // The shell opens the document; a missing one gives no message.
        const QUrl url = QUrl::fromLocalFile(ReleaseNotesPath());
        link_->SetTarget(url);
        OpenWithDesktop(this, url, language_ ? language_() : 1, resourceFolder_);
    });

    auto* ok = kNames.Named(new QPushButton(QStringLiteral("OK"), this), AboutControl::OkButton);
    ok->setGeometry(410, 328, 80, 22);
    SetDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Searches all descendants by object name, so labels within the panel and the picture frame are
// found; the result is null when the name belongs to no QLabel.
QLabel* AboutDialog::Picture(AboutControl which) const
{
    return findChild<QLabel*>(kNames.Name(which));
}

QLabel* AboutDialog::Label(AboutControl which) const
{
    return findChild<QLabel*>(kNames.Name(which));
}

void AboutDialog::DrawPictures()
{
    pictures_[0]->setPixmap(InfoPicture(true, maker_));
    pictures_[1]->setPixmap(BasisPicture(true, maker_));
    pictures_[2]->setPixmap(InfoPicture(false, maker_));
    pictures_[3]->setPixmap(BasisPicture(false, maker_));
}

QString AboutDialog::ReleaseNotesPath() const
{
    // Any value other than 1 selects the English folder.
    const bool german = !language_ || language_() == 1;
    // Both languages' notes carry the "_de" name.
    return QDir(resourceFolder_)
        .filePath(QStringLiteral("PDF-Files/%1/Release Notes NORVICK VRK-Software V33105_de.pdf")
                      .arg(german ? QStringLiteral("de") : QStringLiteral("en")));
}

// Mode 1 shows the program information, any other value the design basis. The mode is stored
// before exec() because FillControls reads it; the call returns once the dialog is closed.
void AboutDialog::Run(int infoMode)
{
    InfoMode = infoMode;
    exec();
}

// Sets every mode-dependent state both ways, shown as well as hidden, so it can run again after a
// change of mode or language.
void AboutDialog::FillControls()
{
    const bool german = !language_ || language_() == 1;
    const QPixmap logo(QDir(resourceFolder_)
                           .filePath(german ? QStringLiteral("pictures/report_logo_de.png")
                                            : QStringLiteral("pictures/report_logo_en.png")));
    // Also true for a file that exists but cannot be read as a picture.
    if (logo.isNull()) {
        // No picture file: the maker's name in its place.
        logo_->setPixmap({});
        logo_->setText(maker_.Value(QStringLiteral("MakerCompany")));
    } else {
        logo_->setPixmap(logo);
    }
    const bool info = InfoMode == 1;
    setWindowTitle(property(info ? "ProgramInfoCaption" : "DesignBasisCaption").toString());
    for (QLabel* l : labels_)
        l->setVisible(info);
    // Without the three labels the frame moves up from 100 to 65 and grows to 242, enough for the
    // basis picture of 232 placed 5 px down. It then ends at 307, over the place of the hidden
    // version label.
    pictureFrame_->setGeometry(4, info ? 100 : 65, 492, info ? 200 : 242);
    // The four conditions exclude one another, so exactly one of the overlapping pictures is
    // visible.
    pictures_[0]->setVisible(info && german);
    pictures_[2]->setVisible(info && !german);
    pictures_[1]->setVisible(!info && german);
    pictures_[3]->setVisible(!info && !german);
}
