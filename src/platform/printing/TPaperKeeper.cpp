/*
 * Filters the application's events so that, when the given dialog or one beneath it is shown, its
 * paper list is set to the kept paper and the dialog is remembered for Accepted, which reads the
 * choice from the list widget itself and so needs the dialog still alive.
 */
#include "platform/printing/TPaperKeeper.h"

#include <QApplication>
#include <QEvent>

namespace {

// Qt's name for the list in its page set-up
constexpr const char* PaperList = "pageSizeCombo";

QComboBox* PapersOf(QDialog& dialog) {
    return dialog.findChild<QComboBox*>(PaperList);
}

// An index of -1, as in an empty list, gives an invalid size.
QPageSize PaperAt(const QComboBox& papers, int index) {
    return papers.itemData(index).value<QPageSize>();
}

} // namespace

TPaperKeeper::TPaperKeeper(QDialog& dialog, const std::optional<QPageSize>& paper)
    : QObject(&dialog), Dialog(dialog), Paper(paper) {
    // Qt makes the printer's properties dialog only when it is wanted.
    qApp->installEventFilter(this);
}

std::optional<QPageSize> TPaperKeeper::Accepted() const {
    // Latest shown first; a dialog destroyed since then has become a null pointer and is passed
    // over.
    for (auto dialog = Shown.rbegin(); dialog != Shown.rend(); ++dialog)
        if (*dialog && (*dialog)->result() == QDialog::Accepted)
            if (QComboBox* papers = PapersOf(**dialog);
                papers && PaperAt(*papers, papers->currentIndex()).isValid())
                return PaperAt(*papers, papers->currentIndex());
    return std::nullopt;
}

bool TPaperKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !IsOurs(watched))
        return false;
    auto& dialog = static_cast<QDialog&>(*watched);
    if (QComboBox* papers = PapersOf(dialog)) {
        Show(*papers);
        Shown.emplace_back(&dialog);
    }
    return false;
}

bool TPaperKeeper::IsOurs(const QObject* dialog) const {
    if (!qobject_cast<const QDialog*>(dialog))
        return false;
    // The walk starts at the dialog itself, so the watched one counts too.
    for (const QObject* ancestor = dialog; ancestor; ancestor = ancestor->parent())
        if (ancestor == &Dialog)
            return true;
    return false;
}

void TPaperKeeper::Show(QComboBox& papers) const {
    if (!Paper)
        return;
    // Papers match by size, whatever their names; without a match the list keeps its selection.
    for (int index = 0; index < papers.count(); ++index)
        if (PaperAt(papers, index).isEquivalentTo(*Paper)) {
            papers.setCurrentIndex(index);
            return;
        }
}
