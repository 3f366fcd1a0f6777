/*
 * Runs pdftotext and pdftocairo on a PDF and turns their XML into words and lines measured in
 * thousandths of an inch. The constructor fills Pages once; TextIn and Lines work on those words
 * alone, TextIn by way of Lines. Rules starts a new process at each call and hands every path of
 * the drawing to StrokedLine. Where a program gives no output, the lists simply stay empty.
 */
#include "support/TPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>

#include <map>
#include <optional>

namespace {

// A point is 1/72 inch, so a thousandth of an inch is 0.072 points: a width of 612 points becomes
// 8500.
constexpr double PointsPerUnit = 0.072;

QByteArray Output(const QString& program, const QStringList& arguments) {
    QProcess reader;
    reader.start(program, arguments);
    reader.waitForFinished();
    return reader.readAllStandardOutput();
}

// Ignores whatever stands between the numbers: "matrix(1,0,0,1,5,7)" gives six, "M 1 2 L 3 4"
// gives four.
std::vector<double> Numbers(QStringView text) {
    std::vector<double> numbers;
    static const QRegularExpression number(R"([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)");
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        numbers.push_back(match.captured().toDouble());
    return numbers;
}

std::string Joined(std::vector<TPdf::Word> words) {
    std::ranges::stable_sort(words, {}, [](const TPdf::Word& word) { return word.Place.Left; });
    std::string text;
    for (const TPdf::Word& word : words)
        text += (text.empty() ? "" : " ") + word.Text;
    return text;
}

// What the path covers in thousandths of an inch, when it is a line
std::optional<TRect> StrokedLine(const QXmlStreamAttributes& path) {
    const QString style = path.value("style").toString();
    static const QRegularExpression strokeWidth("stroke-width:([0-9.]+)");
    const QRegularExpressionMatch width = strokeWidth.match(style);
    if (!style.contains("fill:none") || !width.hasMatch())
        return std::nullopt;
    QTransform toUnits = QTransform::fromScale(1 / PointsPerUnit, 1 / PointsPerUnit);
    // Qt applies the left factor first, so the path's own matrix acts before the change to units.
    if (const auto m = Numbers(path.value("transform")); m.size() == 6)
        toUnits = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * toUnits;
    const auto points = Numbers(path.value("d"));
    QPolygonF line;
    for (std::size_t at = 0; at + 1 < points.size(); at += 2)
        line << toUnits.map(QPointF(points[at], points[at + 1]));
    // The stroke reaches half its width to each side: 0.72 points unscaled are about 10 units, so
    // 5 are added all round.
    const double half = width.captured(1).toDouble() * toUnits.m11() / 2;
    const QRectF covered = line.boundingRect().adjusted(-half, -half, half, half);
    return TRect{qFloor(covered.left()), qFloor(covered.top()), qCeil(covered.right()),
                 qCeil(covered.bottom())};
}

} // namespace

TPdf::TPdf(std::string path) : Path(std::move(path)) {
    for (QXmlStreamReader xml(Output("pdftotext", {"-bbox", QString::fromStdString(Path), "-"}));
         !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto measure = [&xml](const char* name) {
            return qRound(xml.attributes().value(name).toDouble() / PointsPerUnit);
        };
        if (xml.name() == u"page")
            Pages.push_back({{measure("width"), measure("height")}});
        if (xml.name() == u"word") {
            // Measured before readElementText, which moves the reader on to the end tag, where the
            // attributes are gone.
            const TRect place{measure("xMin"), measure("yMin"), measure("xMax"), measure("yMax")};
            Pages.back().Words.push_back({xml.readElementText().toStdString(), place});
        }
    }
}

std::string TPdf::Page::TextIn(const TRect& area) const {
    Page part = *this;
    std::erase_if(part.Words,
                  [&area](const Word& word) { return !area.Contains(word.Place.Centered({}).TopLeft()); });
    std::string text;
    for (const std::string& line : part.Lines())
        text += (text.empty() ? "" : " ") + line;
    return text;
}

std::vector<std::string> TPdf::Page::Lines() const {
    constexpr int sameLine = 25;
    std::map<int, std::vector<Word>> byBottom;
    for (const Word& word : Words) {
        const int bottom = word.Place.Bottom;
        // A line is keyed by the bottom of its first word, and that key never moves. After 1000, a
        // word at 1020 joins it, but one at 1040 starts a line of its own, though only 20 below
        // the last.
        const auto near = byBottom.lower_bound(bottom - sameLine);
        byBottom[near != byBottom.end() && near->first <= bottom + sameLine ? near->first : bottom].push_back(
            word);
    }
    std::vector<std::string> lines;
    for (const auto& [bottom, words] : byBottom)
        lines.push_back(Joined(words));
    return lines;
}

// The page drawn as a picture shows each line as a path that is stroked and not filled.
std::vector<TRect> TPdf::Rules(int page) const {
    // pdftocairo counts pages from 1.
    const QString number = QString::number(page + 1);
    std::vector<TRect> rules;
    for (QXmlStreamReader svg(
             Output("pdftocairo", {"-svg", "-f", number, "-l", number, QString::fromStdString(Path), "-"}));
         !svg.atEnd();)
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"path")
            if (const auto rule = StrokedLine(svg.attributes()))
                rules.push_back(*rule);
    return rules;
}
