// The words in which the editors report a failed list transfer and a set that does not fit
// its IV mode's limits.
#ifndef ZKTOOLS_FORMS_TRANSFER_MESSAGES_H
#define ZKTOOLS_FORMS_TRANSFER_MESSAGES_H

#include <QString>

#include <vector>

#include "zktools/model/data_process.h"
#include "zktools/model/stat_code.h"
#include "zktools/model/var_table.h"

namespace nvforms {

// A failed BatchResult of `list`: for a verify failure `verifyPrefix` followed by the
// failing parameter's name, otherwise the "Stat" label of the code.
QString TransferFailureText(BatchResult result, const VarTableList& list,
                            const QString& verifyPrefix);

// A failed send of `list` into `holder` ("NV memory", "the drive"): the failure as above,
// then where the send stopped and that the holder may now hold a mix of both sets.
QString SendFailureText(BatchResult result, const VarTableList& list, const QString& verifyPrefix,
                        const QString& holder);

// `heading`, then one line per value: "Command = 9999.00 Irms (Range: -10.60 to 10.60 Irms)".
QString OutOfRangeText(const QString& heading, const std::vector<DataProcess::OutOfRange>& outside);

} // namespace nvforms

#endif
