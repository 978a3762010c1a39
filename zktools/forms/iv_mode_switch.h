// The on-line switch of IVMode: the drive's NV set is read afresh and must fit the new
// mode's limits before the mode is written, for the drive runs its values in the new mode
// at once (290 Vrms of Command would become 13.54 Irms beyond a 10.60 Irms limit).
#ifndef ZKTOOLS_FORMS_IV_MODE_SWITCH_H
#define ZKTOOLS_FORMS_IV_MODE_SWITCH_H

#include <cstdint>
#include <string_view>

namespace nvforms {

// The parameter whose on-line change needs the check.
bool IsIVMode(std::string_view name);

// Reads the NV set (all NV parameters in factory mode, else the user-visible ones) from the
// drive into the table and checks it against the limits of `newMode` (1 voltage, 0 current).
// False when the read failed or a value lies outside; the reason was shown and nothing was
// written.
bool DriveSetFitsMode(int32_t newMode, bool factoryMode);

} // namespace nvforms

#endif
