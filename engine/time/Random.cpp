/*
 * Draws all numbers from one generator, which is seeded by the system on first use; `Seed` makes
 * the sequence repeatable.
 */
#include "engine/time/Random.h"

#include <QRandomGenerator>

namespace Engine::Random {
namespace {

QRandomGenerator& Generator() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace

void Seed(quint32 seed) {
    Generator().seed(seed);
}

int Range(int lowest, int limit) {
    // 64-bit bounds keep `limit - lowest` from overflowing, as with -2000000000 and 2000000000.
    return limit > lowest ? static_cast<int>(Generator().bounded(qint64{lowest}, qint64{limit})) : lowest;
}

double Range(double from, double to) {
    return from + (to - from) * Value();
}

double Value() {
    return Generator().generateDouble();
}

} // namespace Engine::Random
