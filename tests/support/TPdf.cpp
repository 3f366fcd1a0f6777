#include "support/TPdf.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <map>

namespace {

std::string Joined(std::vector<TPdf::Word> words) {
    std::ranges::stable_sort(words, {}, [](const TPdf::Word& word) { return word.Place.Left; });
    std::string text;
    for (const TPdf::Word& word : words)
        text += (text.empty() ? "" : " ") + word.Text;
    return text;
}

} // namespace

TPdf::TPdf(std::string path) {
    QProcess reader;
    reader.start("pdftotext", {"-bbox", QString::fromStdString(path), "-"});
    reader.waitForFinished();
    for (QXmlStreamReader xml(reader.readAllStandardOutput()); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto measure = [&xml](const char* name) {
            return qRound(xml.attributes().value(name).toDouble() / 0.072);
        };
        if (xml.name() == u"page")
            Pages.push_back({{measure("width"), measure("height")}});
        if (xml.name() == u"word") {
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
    std::map<int, std::vector<Word>> byTop;
    for (const Word& word : Words) {
        const auto near = byTop.lower_bound(word.Place.Top - sameLine);
        byTop[near != byTop.end() && near->first <= word.Place.Top + sameLine ? near->first : word.Place.Top]
            .push_back(word);
    }
    std::vector<std::string> lines;
    for (const auto& [top, words] : byTop)
        lines.push_back(Joined(words));
    return lines;
}
