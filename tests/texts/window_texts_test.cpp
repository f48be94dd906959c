/*
 * Tests the window text table, from parsing its tab-separated rows to the texts a form gets after
 * a language switch. The resources the program ships are loaded once and shared by the cases that
 * need them, while the parser cases build small tables in memory. The form cases set up a
 * DesignState, switch the catalogue of a DesignContext through Resolve and pick single texts out
 * with TextOf. Since the expected strings are compared in full, a changed word or blank in the
 * shipped table shows up here.
 */
#include "base/text_codec.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "support/shipped_data.h"
#include "texts/language_switch.h"
#include "texts/message_catalogue.h"
#include "texts/text_resources.h"
#include "texts/window_texts.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The window texts and maker's data the program ships, read once.
const TextResources& Texts()
{
    // The lambda runs on the first call only. A failed load is recorded as a test failure and
    // leaves empty resources, so the later checks fail on missing texts instead of reading a value
    // that is not there. The streamed error is evaluated only when the expectation fails, so
    // error() is not asked of a loaded result.
    static const TextResources texts = [] {
        auto loaded = LoadTextResources(ShippedDataFolder() + QStringLiteral("/texts"));
        EXPECT_TRUE(loaded.has_value()) << loaded.error().ToString().toStdString();
        return loaded.has_value() ? std::move(*loaded) : TextResources{};
    }();
    return texts;
}

const WindowTextTable& Table()
{
    // The reference points into the static resources of Texts() and so stays valid until the
    // program ends.
    return Texts().WindowTexts;
}

// The text a form's control gets in a language, or nullopt when not set.
std::optional<QString> TextOf(const QList<ResolvedText>& texts, const QString& control,
                              const QString& property = QStringLiteral("Caption"))
{
    // The first match wins, so a second text for the same control and property would go unnoticed.
    // A text that is set but empty comes back as an empty string, which is not the same as
    // nullopt.
    for (const ResolvedText& t : texts) {
        if (t.control == control && t.property == property)
            return t.text;
    }
    return std::nullopt;
}

// Switches the catalogue of the context to a language and resolves a form.
QList<ResolvedText> Resolve(const DesignState& state, DesignContext& context, const QString& form, int language)
{
    // The switch has to come first, because FormTextsOfLastSwitch takes no language and goes by
    // the last switch. The context stays in this language for the caller until the next switch.
    SwitchCatalogueLanguage(context.Messages, language);
    return FormTextsOfLastSwitch(state, context, Texts(), form);
}

}  // namespace

TEST(WindowTexts, TableCoversEveryWindowInWriterOrder)
{
    // The lists are compared in order, so a form that is missing, doubled or moved fails the test.
    // TForm_FR, for one, has its place between TForm15 and TForm16.
    const QStringList expected = {"TForm1",  "TForm2",    "TForm3",       "TForm4",       "TForm5",  "TForm6",
                                  "TForm7",  "TForm8",    "TForm9",       "TForm10",      "TForm11", "TForm12",
                                  "TForm13", "TForm14",   "TForm15",      "TForm_FR",     "TForm16", "TForm17",
                                  "TForm18", "TForm19",   "TForm20",      "TForm21",      "TForm22", "TForm23",
                                  "TForm24", "TGLViewer", "TForm_Bilder", "TDreiD_Import"};
    EXPECT_EQ(Table().Forms(), expected);
    // A lower bound, so added rows need no change here, while a table cut down to 700 rows or
    // fewer fails.
    EXPECT_GT(Table().Rows().size(), 700);
}

TEST(WindowTexts, ParseReportsTheMalformedLineAndReadsWellFormedOnes)
{
    // The six cells are form, control, property, condition, German and English. The control and
    // the condition are empty here. The doubled backslash puts a backslash and an n into the data,
    // which the parser turns into one real line break.
    const QByteArray good = "# comment\nTForm2\t\tCaption\t\tA\\nB\tC\n";
    const auto table = WindowTextTable::Parse(good, QStringLiteral("texts.tsv"));
    ASSERT_TRUE(table.has_value()) << table.error().ToString().toStdString();
    ASSERT_EQ(table->Rows().size(), 1);
    EXPECT_EQ(table->Rows()[0].german, QStringLiteral("A\nB"));
    EXPECT_EQ(table->Forms(), QStringList{QStringLiteral("TForm2")});

    // A malformed line is an error naming it; no half-read table comes back.
    const auto broken = WindowTextTable::Parse(good + "broken line\n", QStringLiteral("texts.tsv"));
    ASSERT_FALSE(broken.has_value());
    EXPECT_EQ(broken.error().File, QStringLiteral("texts.tsv"));
    EXPECT_EQ(broken.error().Line, 3);
    EXPECT_TRUE(broken.error().ToString().contains(QStringLiteral("line 3")))
        << broken.error().ToString().toStdString();

    // A file that cannot be read is reported through the same error type, with the path as its
    // file, and not as an empty table.
    const auto missing = WindowTextTable::Load(QStringLiteral("/nonexistent/window_texts.tsv"));
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().File, QStringLiteral("/nonexistent/window_texts.tsv"));
}

// Cells are split at tabs only, escapes undone, and CR LF, LF and CR all
// end a line; a row of more or fewer than six cells is an error.
TEST(WindowTexts, ParseSplitsCellsAndLinesExactly)
{
    // The three rows end in CR LF, CR and LF in turn. The German cell of the first row holds an
    // escaped tab, an escaped backslash and a trailing blank, and the blank must survive because
    // only tabs separate cells.
    const auto table =
        WindowTextTable::Parse("F\t\tCaption\t\ta\\tb\\\\c \tx\r\nF\tEdit3\tHint\tX=1|2\t\t\rG\tE\tCaption\t\t@de\ty\n",
                               QStringLiteral("texts.tsv"));
    ASSERT_TRUE(table.has_value()) << table.error().ToString().toStdString();
    ASSERT_EQ(table->Rows().size(), 3);
    const WindowTextRow& first = table->Rows()[0];
    EXPECT_EQ(first.control, QString());
    EXPECT_EQ(first.german, QStringLiteral("a\tb\\c "));
    EXPECT_EQ(first.english, QStringLiteral("x"));
    const WindowTextRow& second = table->Rows()[1];
    EXPECT_EQ(second.control, QStringLiteral("Edit3"));
    EXPECT_EQ(second.property, QStringLiteral("Hint"));
    EXPECT_EQ(second.condition, QStringLiteral("X=1|2"));
    EXPECT_EQ(second.german, QString());
    // The parser hands the marker on as plain text in this cell; it does not replace it while
    // reading.
    EXPECT_EQ(table->Rows()[2].german, QStringLiteral("@de"));
    EXPECT_EQ(table->Forms(), (QStringList{QStringLiteral("F"), QStringLiteral("G")}));
    EXPECT_TRUE(table->HasForm(QStringLiteral("G")));
    EXPECT_FALSE(table->HasForm(QStringLiteral("H")));
    // The numbers are 0-based indexes into Rows(), in table order. A form without rows gives an
    // empty list, not an error.
    EXPECT_EQ(table->RowsOfForm(QStringLiteral("F")), (QList<qsizetype>{0, 1}));
    EXPECT_EQ(table->RowsOfForm(QStringLiteral("G")), (QList<qsizetype>{2}));
    EXPECT_TRUE(table->RowsOfForm(QStringLiteral("H")).isEmpty());

    // The first two lines have a wrong number of cells. The last two have the right six and fail
    // only because the form or the property is empty; an empty control or condition is allowed, as
    // the good row shows.
    const struct {
        const char* what;
        QByteArray line;
    } broken[] = {
        {"seven cells", "F\t\tCaption\t\ta\tb\tc"},
        {"five cells", "F\t\tCaption\t\ta"},
        {"no form", "\t\tCaption\t\ta\tb"},
        {"no property", "F\t\t\t\ta\tb"},
    };
    for (const auto& b : broken) {
        const auto parsed = WindowTextTable::Parse("F\t\tHint\t\ta\tb\r\n" + b.line, QStringLiteral("texts.tsv"));
        ASSERT_FALSE(parsed.has_value()) << b.what;
        EXPECT_EQ(parsed.error().Line, 2) << b.what;
    }
}

TEST(WindowTexts, EveryTextFilledAndWindows1252InBothLanguages)
{
    // Texts the windows show empty on purpose.
    const QSet<QString> emptyOnPurpose = {"TForm5/GroupBox9", "TForm6/GroupBox4", "TForm7/Label4",
                                          "TForm9/GroupBox1", "TForm9/GroupBox5", "TForm15/Label4"};
    // Some texts are nothing but a value of the state, such as the CAD data path shown as a hint.
    // The values are filled in so that these texts do not fail the check for emptiness.
    DesignState state;
    DesignContext context;
    state.Input.ProjectHeader[1] = QStringLiteral("Halle");
    state.View.CadDataPath = QStringLiteral("C:/cad");
    state.Results.DlxTexts[2] = QStringLiteral("ZR-04-180-A4");
    state.View.ArticlePrefix = QStringLiteral("NV");
    for (const QString& form : Table().Forms()) {
        for (int language : {1, 2}) {
            for (const ResolvedText& t : Resolve(state, context, form, language)) {
                const QString where = form + QLatin1Char('/') + t.control;
                SCOPED_TRACE((where + QLatin1Char(' ') + t.property).toStdString());
                // The key is form and control without the property, so an exception covers all
                // properties of that control in both languages. It lifts only the check for
                // emptiness; the two checks below still apply.
                if (!emptyOnPurpose.contains(where)) {
                    EXPECT_FALSE(t.text.isEmpty()) << language;
                }
                EXPECT_TRUE(IsCp1252Encodable(t.text));
                // A brace left in a resolved text means that a placeholder such as {name} was not
                // replaced.
                EXPECT_FALSE(t.text.contains(QLatin1Char('{')));
            }
        }
    }
}

TEST(WindowTexts, ThePinCountIsNadelanzahl)
{
    // The German word of the pin grid's counts, as the English "Pin count".
    DesignState state;
    DesignContext context;
    const QList<ResolvedText> german = Resolve(state, context, QStringLiteral("TForm5"), 1);
    EXPECT_EQ(TextOf(german, QStringLiteral("RadioButton12")), QStringLiteral("manuell -> über Nadelanzahl !!!"));
    EXPECT_EQ(TextOf(german, QStringLiteral("Label3")), QStringLiteral("Nadelanzahl horizontal:"));
    EXPECT_EQ(TextOf(german, QStringLiteral("Label4")), QStringLiteral("Nadelanzahl vertikal:"));
    // Goes through the German cells of the whole table, so the word is kept out of all forms and
    // not only out of the one resolved above.
    for (const WindowTextRow& row : Table().Rows())
        EXPECT_FALSE(row.german.contains(QStringLiteral("Zozari"))) << row.german.toStdString();
}

TEST(WindowTexts, PlaceholdersAndConditionsAreKnown)
{
    // A default state is enough here, since only the existence of the names is checked and not the
    // values behind them.
    DesignState state;
    DesignContext design;
    const TextContext context = MakeTextContext(state, design, Texts().Maker);
    // Matches a name of word characters in braces; capture 1 is the name without the braces.
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    for (const WindowTextRow& row : Table().Rows()) {
        for (const QString& text : {row.german, row.english}) {
            auto it = placeholder.globalMatch(text);
            while (it.hasNext()) {
                const QString name = it.next().captured(1);
                // A placeholder may be filled from either source, the texts of the context or a
                // slot of the message catalogue. A name found in neither is most likely misspelt
                // in the table.
                EXPECT_TRUE(context.texts.contains(name) || FindCatalogueSlot(name)) << name.toStdString();
            }
        }
        if (!row.condition.isEmpty()) {
            // The part before the equals sign is the name of the value: for X=1|2 the lookup is
            // for X. The values after the sign are not checked.
            EXPECT_TRUE(context.values.contains(row.condition.section(QLatin1Char('='), 0, 0)))
                << row.condition.toStdString();
        }
    }
}

TEST(WindowTexts, BlanksKeptExactly)
{
    DesignState state;
    DesignContext context;
    struct Case {
        const char* form;
        const char* control;
        const char* property;
        int language;
        const char* text;
    };
    // Leading, trailing and repeated blanks are part of the expected texts. CheckBox0 ends in a
    // blank and CheckBox300 does not, so trimming the table or these literals makes cases fail.
    // The line of a single blank counts as a text and not as empty.
    const Case cases[] = {
        {"TForm1", "LangformF31", "Caption", 1, "Langform     F3"},
        {"TForm1", "KurzformF21", "Caption", 2, "Short report    F2"},
        {"TForm1", "TragschichtTS1", "Caption", 1, "Tragschicht     (TS)"},
        {"TForm5", "TabSheet6", "Caption", 1, "  BQ; WY -"},
        {"TForm5", "TabSheet6", "Caption", 2, " BQ; WY- "},
        {"TForm5", "TabSheet7", "Caption", 1, "  KRT - "},
        {"TForm5", "Label1", "Caption", 2, "Pin edge distance                       horizontal / vertical:"},
        {"TForm20", "CheckBox0", "Caption", 1, "Alles markieren "},
        {"TForm20", "CheckBox300", "Caption", 1, "Alles markieren"},
        {"TForm21", "TerrainTexts[2]", "Field", 1, "Küstennah  (Mischprofil der GK I + II)"},
        {"TForm24", "ProductionItems[1]", "Field", 1, " auf Kipptisch"},
        {"TDreiD_Import", "Label2", "Caption", 2, "resp.  EC 2. A design with these values is not possible."},
        {"TForm3", "RadioButton4", "Hint", 1, "U-Wert Berechnung der\n Gesamtfassade als Einzelplatte"},
        {"TForm5", "BitBtn3", "Caption", 2, "Standard\nsettings"},
        {"TForm12", "ListBox1", "Line[10]", 2, " "},
        {"TForm12", "ListBox1", "Line[6]", 1,
         " hingewiesen, dass es nicht möglich ist, Datenverarbeitungsprogramme  so zu entwickeln,"},
    };
    for (const Case& c : cases) {
        const auto text = TextOf(Resolve(state, context, QString::fromLatin1(c.form), c.language),
                                 QString::fromLatin1(c.control), QString::fromLatin1(c.property));
        // The assertion ends the test at the first missing text, so the optional is not read while
        // empty. A wrong text is only recorded and the remaining cases still run.
        ASSERT_TRUE(text.has_value()) << c.form << " " << c.control;
        EXPECT_EQ(*text, QString::fromUtf8(c.text)) << c.form << " " << c.control;
    }
}

TEST(WindowTexts, StateDependentTextsFollowTheStateAtTheSwitch)
{
    DesignState state;
    DesignContext context;
    // These hints name what a click will do and not what is the case now: while the input is
    // locked, the button offers to unlock it, and while the added anchor is active, it offers to
    // remove it.
    state.View.InputLocked = 1;
    state.Input.AddedAnchorActive = 1;
    auto main = Resolve(state, context, QStringLiteral("TForm1"), 1);
    EXPECT_EQ(TextOf(main, "SpeedButton25", "Hint"), QStringLiteral("Zur Bearbeitung freigeben"));
    EXPECT_EQ(TextOf(main, "SpeedButton26", "Hint"), QStringLiteral("Zur Bearbeitung freigeben"));
    EXPECT_EQ(TextOf(main, "SpeedButton19", "Hint"), QStringLiteral("Anker entfernen"));
    main = Resolve(state, context, QStringLiteral("TForm1"), 2);
    EXPECT_EQ(TextOf(main, "SpeedButton25", "Hint"), QStringLiteral("Unlock"));
    EXPECT_EQ(TextOf(main, "SpeedButton19", "Hint"), QStringLiteral("Delete anchor"));

    // The opposite setup: the first two flags are cleared and both imports are active, so each of
    // the two import buttons offers to end its own import.
    state.View.InputLocked = 0;
    state.Input.AddedAnchorActive = 0;
    state.View.CadImportState[4] = 1;
    state.View.Cad3DImportActive = 1;
    main = Resolve(state, context, QStringLiteral("TForm1"), 1);
    EXPECT_EQ(TextOf(main, "SpeedButton26", "Hint"), QStringLiteral("Bearbeitung sperren"));
    EXPECT_EQ(TextOf(main, "SpeedButton19", "Hint"), QString::fromUtf8("Anker einfügen"));
    EXPECT_EQ(TextOf(main, "SpeedButton42", "Hint"), QStringLiteral("2D-Import/Export beenden"));
    EXPECT_EQ(TextOf(main, "SpeedButton39", "Hint"), QStringLiteral("3D-Import/Export beenden"));
    // Texts already resolved do not follow the state, so the form has to be resolved again after
    // each change.
    state.View.Cad3DImportActive = 0;
    main = Resolve(state, context, QStringLiteral("TForm1"), 2);
    EXPECT_EQ(TextOf(main, "SpeedButton25", "Hint"), QStringLiteral("Lock"));
    EXPECT_EQ(TextOf(main, "SpeedButton39", "Hint"), QStringLiteral("3D import from Telvoro"));

    for (int arrangement : {1, 2, 3}) {
        // Only arrangement 3 takes the plural; 1 and 2 share the singular. One label is checked in
        // German and another in English, so both wordings are covered for each arrangement.
        state.Input.AnchorArrangement = ArrangementCode(arrangement);
        const auto f5 = Resolve(state, context, QStringLiteral("TForm5"), 1);
        EXPECT_EQ(TextOf(f5, "Label12"),
                  QString::fromUtf8(arrangement == 3 ? "Stärke der Flachanker [mm]" : "Stärke des Flachankers [mm]"));
        EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm5"), 2), "Label20"),
                  QString::fromUtf8(arrangement == 3 ? "Flat Anchors length [mm]" : "Flat Anchor length [mm]"));
    }
    // No anchor text has been set up to here, so the caption ends in the blank that would separate
    // it. Once the text is set, it follows directly after that blank.
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm5"), 1), "CheckBox2"),
              QStringLiteral("DLX als Torsionsanker "));
    state.Results.DlxTexts[2] = QStringLiteral("ZR-05-200-A4");
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm5"), 2), "CheckBox2"),
              QStringLiteral("DLX as Torsion anchor ZR-05-200-A4"));

    // 3D view: bearing layer hidden, rear view, facing layer shown, full screen.
    state.View.View3DShowBearingLayer = 0;
    state.View.View3DToggles = {1, 0, 1};
    auto gl = Resolve(state, context, QStringLiteral("TGLViewer"), 1);
    EXPECT_EQ(TextOf(gl, "SpeedButton1", "Hint"), QStringLiteral("Tragschicht einblenden"));
    EXPECT_EQ(TextOf(gl, "SpeedButton2", "Hint"), QString::fromUtf8("Rückansicht"));
    EXPECT_EQ(TextOf(gl, "SpeedButton6", "Hint"), QStringLiteral("Vorsatzschicht ausblenden"));
    EXPECT_EQ(TextOf(gl, "SpeedButton8", "Hint"), QStringLiteral("Vollbildmodus beenden"));
    // All three toggles are the reverse of the setup above, so the hints of buttons 2, 6 and 8
    // must all change over. The flag of the bearing layer is left as it was.
    state.View.View3DToggles = {0, 1, 0};
    gl = Resolve(state, context, QStringLiteral("TGLViewer"), 2);
    EXPECT_EQ(TextOf(gl, "SpeedButton2", "Hint"), QStringLiteral("Front view"));
    EXPECT_EQ(TextOf(gl, "SpeedButton6", "Hint"), QStringLiteral("Show facing layer"));
    EXPECT_EQ(TextOf(gl, "SpeedButton8", "Hint"), QStringLiteral("Full screen"));
}

TEST(WindowTexts, TextsComposedFromTheState)
{
    DesignState state;
    DesignContext context;
    state.Input.ProjectHeader[1] = QStringLiteral("Halle 3");
    state.Input.PositionName[0] = QStringLiteral("W7");
    state.View.CadDataPath = QStringLiteral("D:/Telvoro/Daten");
    state.View.ArticlePrefix = QStringLiteral("NV");
    auto main = Resolve(state, context, QStringLiteral("TForm1"), 1);
    // An empty control name stands for the form itself, so this is the title of the window. The
    // project and the position are inserted into fixed text with two blanks after the comma.
    EXPECT_EQ(TextOf(main, ""), QStringLiteral("NORVICK VRK-System: Bauvorhaben - Halle 3,  aktive Position - W7"));
    EXPECT_EQ(TextOf(main, "TELVOROMORLANE1", "Hint"), QStringLiteral("D:/Telvoro/Daten"));
    // The version is written out in this expectation and in the next two, so a new version in the
    // texts means changing all three.
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm10"), 1), "Label6"),
              QStringLiteral("Version 3.31.06 vom 09.2020"));
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm10"), 2), "Label6"),
              QStringLiteral("Version 3.31.06 from 09.2020"));
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm12"), 2), "Label3"),
              QStringLiteral("Sandwich Panel Anchor System V 3.31.06"));
    // The article prefix goes straight before the rest of the number without a blank: NV from the
    // state gives NVWY.
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm20"), 1), "Label24"),
              QString::fromUtf8("Flachanker Blechstärke 1,5 mm(Art.-Nr. NVWY...)"));

    // The maker's data come from the replaceable resource file.
    const QString mail = Texts().Maker.Value(QStringLiteral("MakerEmail"));
    // The address is taken from the loaded resources and not written out here, so a replaced maker
    // file still passes. Without this assertion an empty address would let the comparison below
    // pass on the label alone.
    ASSERT_FALSE(mail.isEmpty());
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm_Bilder"), 2), "Label1"),
              QStringLiteral("E-mail: ") + mail);

    // Empty project and position: the fixed parts stay.
    state.Input.ProjectHeader[1].clear();
    state.Input.PositionName[0].clear();
    // With both values empty, the blanks around them remain, including the one before the comma.
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm1"), 2), ""),
              QStringLiteral("NORVICK Sandwich Panel Anchor System: Building project - ,  active position - "));
}

TEST(WindowTexts, GermanOnlyWindowsShowGermanInEnglishInsteadOfNothing)
{
    DesignState state;
    DesignContext context;
    // A run started in English: the transport-anchor dialog still gets its
    // texts and its lists are filled.
    const auto f24 = Resolve(state, context, QStringLiteral("TForm24"), 2);
    EXPECT_EQ(TextOf(f24, ""), QStringLiteral("Transportankereinstellungen"));
    // Rows with the property Field fill a text variable and not a control; the index in brackets
    // selects the entry of its list.
    EXPECT_EQ(TextOf(f24, "TransportAnchorTypeNames[1]", "Field"), QString::fromUtf8("Kugelkopfanker gekröpft"));
    EXPECT_EQ(TextOf(f24, "MaterialItems[4]", "Field"), QStringLiteral("feuerverzinkt"));
    EXPECT_EQ(TextOf(f24, "FactorySlingItems[2]", "Field"), QStringLiteral(" Traverse"));
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm23"), 2), "RadioButton1"), QStringLiteral("manuell"));
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm14"), 2), "SelectPositionsText", "Field"),
              QString::fromUtf8("Positionen auswählen"));
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm1"), 2), "Randkontrolle1"),
              QStringLiteral("Randkontrolle"));

    // Every English row that falls back to German belongs to those windows.
    for (const WindowTextRow& row : Table().Rows()) {
        // In the English cell this marker stands for the German text of the same row. Rows with an
        // English text of their own are skipped.
        if (row.english != QLatin1String("@de"))
            continue;
        // TForm23 and TForm24 may fall back in any row, but TForm1 only for these menu items and
        // TForm14 only for one text. A new marker elsewhere fails until its control is added here.
        const bool popup6 = row.form == QLatin1String("TForm1") &&
                            QStringList{"Einstellungen2",          "Zulagebewehrungdarstellen1", "Vermassung1",
                                        "SchrittderVerschiebung5", "LagederTransportanker1",     "Ankerverknpfung2",
                                        "Randkontrolle1"}
                                .contains(row.control);
        const bool selection =
            row.form == QLatin1String("TForm14") && row.control == QLatin1String("SelectPositionsText");
        EXPECT_TRUE(popup6 || selection || row.form == QLatin1String("TForm23") || row.form == QLatin1String("TForm24"))
            << row.form.toStdString() << " " << row.control.toStdString();
    }
}

TEST(WindowTexts, LanguageOnlyRowsAndEmptyEnglishTexts)
{
    DesignState state;
    DesignContext context;
    // The quantity dialog's unit label is emptied in English, not left alone.
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm15"), 1), "Label4"), QString::fromUtf8("Stück"));
    // An optional equals a string only if it holds a value, so this passes for a text set to empty
    // and fails for one that is not set at all.
    EXPECT_EQ(TextOf(Resolve(state, context, QStringLiteral("TForm15"), 2), "Label4"), QString());
    // The right corner box: German sets the width, English widens it to the left.
    auto de = Resolve(state, context, QStringLiteral("TForm1"), 1);
    auto en = Resolve(state, context, QStringLiteral("TForm1"), 2);
    // Sizes come as text like everything else in the table. Each language sets just one of the two
    // width properties, so the other must be absent and not empty or zero.
    EXPECT_EQ(TextOf(de, "CheckBox4", "Width"), QStringLiteral("65"));
    EXPECT_FALSE(TextOf(de, "CheckBox4", "WidthKeepRight").has_value());
    EXPECT_FALSE(TextOf(en, "CheckBox4", "Width").has_value());
    EXPECT_EQ(TextOf(en, "CheckBox4", "WidthKeepRight"), QStringLiteral("140"));
    // The other corner box takes the same 140 in English, but through the plain width.
    EXPECT_EQ(TextOf(en, "CheckBox3", "Width"), QStringLiteral("140"));
    // Opening popups: the first item is named by the popup's own code.
    EXPECT_FALSE(TextOf(de, "NumerAussparung").has_value());
    // The undo and redo buttons keep their design hints.
    EXPECT_FALSE(TextOf(en, "SpeedButton21", "Hint").has_value());
    EXPECT_FALSE(TextOf(en, "Transportankerdefineiren1").has_value());
    // The opening-field hints repeat per opening.
    EXPECT_EQ(TextOf(de, "Edit64", "Hint"), QString::fromUtf8("Y-Koordinate der Öffnung"));
    EXPECT_EQ(TextOf(de, "Edit67", "Hint"), QString::fromUtf8("Breite der Öffnung"));
    EXPECT_EQ(TextOf(en, "Edit100", "Hint"), QStringLiteral("Diameter of the opening"));
    EXPECT_EQ(TextOf(en, "Edit98", "Hint"), QStringLiteral("Y-coordinate of the opening"));
}

TEST(WindowTexts, NothingBeforeTheFirstSwitch)
{
    DesignState state;
    DesignContext context;
    // Resolve cannot be used here, as it would switch first. Without a switch there is no default
    // language: the form gets no texts at all.
    EXPECT_TRUE(FormTextsOfLastSwitch(state, context, Texts(), QStringLiteral("TForm2")).isEmpty());
}
