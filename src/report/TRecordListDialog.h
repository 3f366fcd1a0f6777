// Lists the records of one of the application's lists, and adds, modifies and deletes them.
//
// A change goes to the file first and to the list only when that has succeeded, so the two always
// agree. Nothing is rolled back when the dialog is cancelled.
#pragma once

#include "platform/controls/TListBox.h"
#include "platform/system/Text.h"
#include "records/Messages.h"
#include "records/SortedList.h"
#include "report/TXRDialog.h"
#include "resources/Resources.h"

struct TRecordListLayout {
    int Dialog, List, Add, Modify, Delete;
    int TabStop;
};

template <class Record> class TRecordListDialog : public TXRDialog {
public:
    // However the dialog ended
    bool HasChanged() const { return Changed; }

    void CloseWindow() override { Destroy(Changed ? Cmd::Ok : Cmd::Cancel); }

protected:
    TRecordListDialog(TWindow* parent, const TRecordListLayout& layout, int helpContext,
                      TSortedList<Record>& records)
        : TXRDialog(parent, layout.Dialog, helpContext), Records(records), List(*this, layout.List),
          TabStop(layout.TabStop) {
        OnCommand(layout.Add, &TRecordListDialog::CmAdd);
        OnCommand(layout.Modify, &TRecordListDialog::CmModify);
        OnCommand(layout.Delete, &TRecordListDialog::CmDelete);
        OnNotify(layout.List, TNotify::DoubleClick, &TRecordListDialog::CmModify);
    }

    virtual std::string LineOf(const Record& record) const = 0;
    virtual Record NewRecord() const = 0;
    virtual bool Edit(Record& record, bool isNew) = 0;
    virtual bool HaveSameKey(const Record& a, const Record& b) const = 0;
    // The name by which the user is asked; nothing when it must stay, which the user has been told.
    virtual std::optional<std::string> NameForDeleting(const Record& record) const = 0;
    virtual void Write(Record& record) const = 0;

    void SetupWindow() override {
        TXRDialog::SetupWindow();
        List.SetTabStop(TabStop);
        for (int index = 0; index < Records.Count(); ++index)
            List.InsertString(index, LineOf(Records[index]));
        List.SetSelIndex(0);
    }

    const Record* Selected() const { return List.GetSelIndex() < 0 ? nullptr : &Records[List.GetSelIndex()]; }

    TSortedList<Record>& Records;

private:
    void CmAdd() {
        if (Record record = NewRecord(); Edit(record, true) && HasFreeKey(record)) {
            Write(record);
            Insert(record);
        }
    }

    // A record keeps its slot also under a new key, so the change is one write that cannot lose it.
    void CmModify() {
        const int index = List.GetSelIndex();
        if (index < 0)
            return;
        Record record = Records[index];
        if (!Edit(record, false) || !(HaveSameKey(record, Records[index]) || HasFreeKey(record)))
            return;
        Write(record);
        Remove(index);
        Insert(record);
    }

    void CmDelete() {
        const int index = List.GetSelIndex();
        const auto name = index < 0 ? std::nullopt : NameForDeleting(Records[index]);
        if (!name || AppMessage(Format(LoadString(Str::ConfirmDelete), *name), YesOrNo) != TAnswer::Yes)
            return;
        Record record = Records[index];
        record.Deleted = true;
        Write(record);
        Remove(index);
    }

    bool HasFreeKey(const Record& record) const {
        if (std::ranges::none_of(Records, [&](const Record& other) { return HaveSameKey(record, other); }))
            return true;
        AppMessageRes(Str::DuplicateKey);
        return false;
    }

    void Insert(const Record& record) {
        const int index = Records.Add(record);
        List.InsertString(index, LineOf(record));
        List.SetSelIndex(index);
        Changed = true;
    }

    void Remove(int index) {
        Records.Detach(index);
        List.DeleteString(index);
        Changed = true;
    }

    TListBox List;
    int TabStop;
    bool Changed = false;
};
