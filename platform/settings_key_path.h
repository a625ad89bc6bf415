// The names of a settings key path, for every store: a list of names
// separated by '\' or '/', such as "Software\Ketterby\Settings\"; empty
// names are skipped. A name that is "." or "..", or a path that starts with
// a separator, is refused, so no value can land outside the store's root.
#pragma once

#include <string>
#include <vector>

// A name may be used as one component: not empty, not "." or "..", without
// separators.
bool isSafeName(const std::string& name);
// Splits a key path into its names, skipping empty ones. Fails on a path
// that starts with a separator or holds an unsafe name.
bool splitKeyPath(const char* keyPath, std::vector<std::string>& names);
