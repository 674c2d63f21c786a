/*
 * Keeps the last trainee's name under one key in the user's native settings store, so Get can
 * return it in later runs.
 */
#include "app/session/LastTrainee.h"

#include <QSettings>

namespace LastTrainee {
namespace {

constexpr char TraineeKey[] = "LastTrainee";

QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvik", "Orvik");
}

} // namespace

QString Get() {
    return Settings().value(TraineeKey).toString();
}

void Remember(const QString& Trainee) {
    Settings().setValue(TraineeKey, Trainee);
}

} // namespace LastTrainee
