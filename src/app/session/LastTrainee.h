#pragma once

#include <QString>

// The trainee named at the last exam started, also in an earlier run: the next exam on this
// machine is most often the same trainee's.
namespace LastTrainee {

// Empty before the first exam.
QString Get();
void Remember(const QString& Trainee);

} // namespace LastTrainee
