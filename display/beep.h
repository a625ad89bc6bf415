// The system's short alert sound, for input a widget refuses.
#pragma once

void beep();
