// The random tests run briefly and always alike. For a long run, set KESTO_ROUNDS and KESTO_SEED.
#pragma once

#include <QtGlobal>

inline int Rounds(int usual) {
    return qEnvironmentVariableIsSet("KESTO_ROUNDS") ? qEnvironmentVariableIntValue("KESTO_ROUNDS") : usual;
}

inline unsigned Seed() {
    return qEnvironmentVariableIntValue("KESTO_SEED");
}
