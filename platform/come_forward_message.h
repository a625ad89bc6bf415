// The window message by which a second copy of the game asks the running
// one to bring its window forward on Windows: registered under this name,
// posted to every top-level window with the running copy's process id as
// its first parameter, so only that copy answers.
#pragma once

constexpr const wchar_t* comeForwardMessageName = L"com.ketterby.Umbergrid.ComeForward";
