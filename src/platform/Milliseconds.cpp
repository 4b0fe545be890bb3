#include "Milliseconds.h"

#include <sys/timeb.h>

unsigned CurrentMilliseconds()
{
    struct _timeb now {};
    _ftime(&now);
    return now.millitm;
}
