// Whether this process may stop and start the tablet services.
#pragma once

// On Windows: whether the process runs with administrator rights (an elevated
// token). Elsewhere there are no such services to control, and it is true.
bool MayControlServices();
