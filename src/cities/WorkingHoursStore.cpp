#include "WorkingHoursStore.h"

#include "CityStore.h"

WorkingHours ReadWorkingHours(SettingsStore& store)
{
    // -1 stands for a missing value: no start or end is negative.
    return WorkingHoursFrom(store.ReadInt(kCitiesSection, kWorkStartValue, -1),
                            store.ReadInt(kCitiesSection, kWorkEndValue, -1));
}
