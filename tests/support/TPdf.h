// A printout read back: its lines of text, where each word stands, and the rules drawn on it.
#pragma once

#include "platform/drawing/Geometry.h"

#include <string>
#include <vector>

class TPdf {
public:
    explicit TPdf(std::string path);

    // In thousandths of an inch from the paper's corner
    struct Word {
        std::string Text;
        TRect Place;
    };

    struct Page {
        TSize Size;
        std::vector<Word> Words;

        // The words whose centres lie in the area, between blanks
        std::string TextIn(const TRect& area) const;
        // Top to bottom, each with its words from left to right. Words in a smaller font stand on the same
        // baseline, not at the same top.
        std::vector<std::string> Lines() const;
    };

    // What each line drawn on the page covers, its width and ends included; the first page is 0. The file is
    // read again for them, so they must be asked for before another printout replaces it.
    std::vector<TRect> Rules(int page) const;

    std::vector<Page> Pages;

private:
    std::string Path;
};
