/*
 * Registers the live TAppData, which must exist whenever AppData() is called.
 */
#include "records/TAppData.h"

namespace {
TAppData* Current = nullptr;
}

TAppData::TAppData() {
    Current = this;
}

TAppData::~TAppData() {
    Current = nullptr;
}

TAppData& AppData() {
    return *Current;
}
