/*
 * Shows help topics in a window of its own, with a keyword list that can be narrowed by typing.
 * The engine passes each request to the viewer, which sets the browser's source to a topic name;
 * the browser then fetches the Markdown from the help file and adjusts its spacing. Choosing a
 * keyword, by hand or through a typed key, opens its topic the same way. The search pane must be
 * shown or hidden before a topic is opened, because the window's placement depends on it. The help
 * file is held by reference and must outlive the engine.
 */
#include "platform/help/THelpEngine.h"

#include "platform/qt/Convert.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/Pasting.h"
#include "platform/window/Desktop.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

#include <climits>

namespace {

constexpr QSize WindowSize(620, 520);
constexpr int LeastWidth = 320;
constexpr int KeywordListWidth = 170;
constexpr int PageMargin = 14;
constexpr int ParagraphGap = 7;
constexpr int CellPadding = 3;
constexpr int TopicRole = Qt::UserRole;

class TTopicBrowser : public QTextBrowser {
public:
    explicit TTopicBrowser(const THelpFile& file) : File(file) {
        document()->setDocumentMargin(PageMargin);
        // The formats are set anew for each topic, as loading one replaces the document's
        // contents.
        connect(this, &QTextBrowser::sourceChanged, [this] { Typeset(); });
    }

    QVariant loadResource(int, const QUrl& name) override {
        // Only the last part of the URL's path counts, and the kind of resource is ignored. A name
        // that is no topic gives an invalid QVariant.
        const auto topic = std::ranges::find(File.Topics, FromQt(name.fileName()), &THelpTopic::Name);
        return topic == File.Topics.end() ? QVariant() : ToQt(topic->Markdown);
    }

private:
    // Markdown comes without room between paragraphs and with heavy table borders.
    void Typeset() {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            // Blocks in a table cell get no gap below, or each row would grow by it; the table
            // gets one gap as a whole. Headings below the first level also get room above.
            format.setBottomMargin(cursor.currentTable() ? 0 : ParagraphGap);
            format.setTopMargin(format.headingLevel() > 1 ? ParagraphGap : 0);
            cursor.setBlockFormat(format);
        }
        for (QTextFrame* frame : document()->rootFrame()->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                QTextTableFormat format = table->format();
                format.setBorder(0);
                format.setCellPadding(CellPadding);
                format.setBottomMargin(ParagraphGap);
                table->setFormat(format);
            }
    }

    const THelpFile& File;
};

} // namespace

class THelpEngine::Viewer : public QWidget {
public:
    explicit Viewer(const THelpFile& file) : Browser(new TTopicBrowser(file)) {
        setWindowTitle(ToQt(file.Caption));
        resize(WindowSize);

        auto* buttons = new QHBoxLayout;
        AddButton(*buttons, "&Contents", [this, &file] { Open(ToQt(file.Contents)); });
        AddButton(*buttons, "&Search", [this] {
            SearchPane->show();
            FindKey({});
        });
        QPushButton* back = AddButton(*buttons, "&Back", [this] { Browser->backward(); });
        // The signal reports only changes, so the button has to start out disabled.
        back->setEnabled(false);
        connect(Browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        buttons->addStretch();

        auto* body = new QHBoxLayout;
        body->addWidget(MakeSearchPane(file));
        body->addWidget(Browser);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addLayout(body);
        SearchPane->hide();
    }

    void Open(const QString& topic) {
        Browser->setSource(QUrl(topic), QTextDocument::MarkdownResource);
        // Placed only when it comes up from hidden, so a window that the user has moved stays put
        // while topics change.
        if (const QWidget* explained = ActiveTopLevelWidget(); explained && !isVisible())
            PlaceBesideWindow(*explained);
        showNormal();
        raise();
        activateWindow();
    }

    void ShowTopic(const QString& topic) {
        SearchPane->hide();
        Open(topic);
        Browser->setFocus();
    }

    void Search(const QString& topic, const QString& key) {
        // The pane comes first, as Open may place the window by it. FindKey comes last: a match
        // replaces the topic just opened, which stays on show if no keyword matches.
        SearchPane->show();
        Open(topic);
        FindKey(key);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            close();
        else if (event->key() == Qt::Key_Down && Key->hasFocus())
            Keywords->setFocus();
    }

private:
    // A window narrowed to fit beside another would leave the topic no room beside the keywords.
    void FindKey(const QString& key) {
        if (width() < WindowSize.width()) {
            // Worked out from the inner rectangle and the borrowed frame, since move() places the
            // outer corner.
            const QPoint corner = geometry().topLeft() - QPoint(Frame.left(), Frame.top());
            const int wholeWidth = WindowSize.width() + Frame.left() + Frame.right();
            resize(WindowSize.width(), height());
            // QRect's right() is the last pixel inside, hence the 1. On a screen 1920 wide with
            // frame sides of 8, the whole width is 636 and the corner goes no further right than
            // 1920 - 636 = 1284: a window at 1500 moves there, one at 200 stays.
            move(std::min(corner.x(), screen()->availableGeometry().right() + 1 - wholeWidth), corner.y());
        }
        Key->setText(key);
        Key->setFocus();
    }

    // So that the window that it explains stays in view. The help window's own frame is known only
    // while it shows, and Qt's idea of it may be any size once it has hidden; so it is taken to be like
    // the other's, which shows.
    void PlaceBesideWindow(const QWidget& explained) {
        const QRect outside = explained.frameGeometry(), inside = explained.geometry();
        Frame = QMargins(
            std::max(inside.left() - outside.left(), 0), std::max(inside.top() - outside.top(), 0),
            std::max(outside.right() - inside.right(), 0), std::max(outside.bottom() - inside.bottom(), 0));
        // The place is reckoned with the frame, but resize() takes the inside alone. With sides of
        // 8, the least width asked for is 320 + 16 = 336, and taking the frame off again leaves
        // 320. With the search pane open the least is the full 620.
        const QSize frame(Frame.left() + Frame.right(), Frame.top() + Frame.bottom());
        const TRect place =
            PlaceBeside(FromQt(outside), FromQt(WindowSize + frame),
                        (SearchPane->isHidden() ? LeastWidth : WindowSize.width()) + frame.width(),
                        FromQt(explained.screen()->availableGeometry()));
        move(ToQt(place.TopLeft()));
        resize(ToQt(place).size() - frame);
    }

    template <class Action> QPushButton* AddButton(QBoxLayout& row, const char* caption, Action action) {
        // Has no parent until the row's layout is attached to the window, which then owns it.
        auto* button = new QPushButton(caption);
        connect(button, &QPushButton::clicked, action);
        row.addWidget(button);
        return button;
    }

    QWidget* MakeSearchPane(const THelpFile& file) {
        // One entry for each pair of keyword and topic, so a word that two topics share is listed
        // twice. The stable sort keeps such entries in the file's order.
        std::vector<std::pair<QString, QString>> keywords;
        for (const THelpTopic& topic : file.Topics)
            for (const std::string& keyword : topic.Keywords)
                keywords.emplace_back(ToQt(keyword), ToQt(topic.Name));
        // A word in capitals, such as PDF, takes its place among the others.
        std::ranges::stable_sort(keywords, [](const auto& one, const auto& other) {
            return one.first.compare(other.first, Qt::CaseInsensitive) < 0;
        });
        for (const auto& [keyword, topic] : keywords)
            (new QListWidgetItem(keyword, Keywords))->setData(TopicRole, topic);
        Key->setPlaceholderText("Type a word");
        KeepToOneLine(*Key, TFieldText::Search);
        connect(Key, &QLineEdit::textChanged, [this](const QString& key) { Narrow(key); });
        // Connected once the list is filled, so filling it opens nothing. It follows the current
        // item rather than clicks, so the arrow keys open topics too. The item is null when the
        // list has no current one.
        connect(Keywords, &QListWidget::currentItemChanged, [this](const QListWidgetItem* keyword) {
            if (keyword)
                Open(keyword->data(TopicRole).toString());
        });

        SearchPane->setFixedWidth(KeywordListWidth);
        auto* layout = new QVBoxLayout(SearchPane);
        layout->setContentsMargins({});
        layout->addWidget(Key);
        layout->addWidget(Keywords);
        return SearchPane;
    }

    void Narrow(const QString& key) {
        // Matches anywhere in the word and ignores case. An empty key matches every row, which
        // brings the whole list back.
        const auto matches = Keywords->findItems(key, Qt::MatchContains);
        for (int row = 0; row < Keywords->count(); ++row)
            Keywords->item(row)->setHidden(!matches.contains(Keywords->item(row)));
        // Making the first match current opens its topic through the list's signal. An empty key
        // selects nothing, so clearing the field leaves the topic as it is.
        if (!key.isEmpty() && !matches.empty())
            Keywords->setCurrentItem(matches.front());
    }

    TTopicBrowser* Browser;
    // Taken from the window last placed beside, and zero on all sides until then.
    QMargins Frame;
    QWidget* SearchPane = new QWidget;
    QLineEdit* Key = new QLineEdit;
    QListWidget* Keywords = new QListWidget;
};

THelpEngine::THelpEngine(const THelpFile& file) : File(file), Window(std::make_unique<Viewer>(file)) {}

// Defined here, where Viewer is complete, as the unique_ptr needs that to delete it.
THelpEngine::~THelpEngine() = default;

void THelpEngine::ShowTopic(const std::string& name) {
    Window->ShowTopic(ToQt(name));
}

void THelpEngine::ShowContext(int context) {
    // Stays the choice if no topic has a context. On a tie the earlier topic wins: with contexts
    // 100 and 110 in that order, 105 opens the first and 107 the second.
    std::string nearest = File.Contents;
    int least = INT_MAX;
    for (const THelpTopic& topic : File.Topics)
        for (const int own : topic.Contexts)
            if (const int distance = std::abs(own - context); distance < least) {
                least = distance;
                nearest = topic.Name;
            }
    ShowTopic(nearest);
}

void THelpEngine::Search(const std::string& key) {
    Window->Search(ToQt(File.Contents), ToQt(key));
}
