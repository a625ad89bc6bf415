// Walks the ways of choosing a few of a handful of items, for the finders of
// subsets and fish.
#pragma once

// Calls visit(chosen) with every choice of `size` (at most 4) of the items
// 0 ... count-1, each as increasing indices, until visit answers true.
// Answers whether it did.
template <class Visit>
bool anyCombination(int count, int size, Visit visit)
{
    if (size < 1 || size > 4 || size > count)
        return false;
    int chosen[4];
    for (int i = 0; i < size; ++i)
        chosen[i] = i;
    while (true) {
        if (visit(static_cast<const int*>(chosen)))
            return true;
        int i = size - 1;
        while (i >= 0 && chosen[i] == count - size + i)
            --i;
        if (i < 0)
            return false;
        ++chosen[i];
        for (int j = i + 1; j < size; ++j)
            chosen[j] = chosen[j - 1] + 1;
    }
}

// As anyCombination, but passes over every choice whose items hold more
// than `size` members between them (masks[i] is item i's, members(mask)
// counts them): as members only add up, no choice that starts with such
// items is tried. The choices left come in the same order.
template <class Mask, class Members, class Visit>
bool anyCombinationWithin(int count, int size, const Mask* masks, Members members, Visit visit)
{
    if (size < 1 || size > 4 || size > count)
        return false;
    int chosen[4] = {};
    Mask held[5] = {}; // held[k]: the members of the first k chosen
    int k = 0;
    while (true) {
        if (chosen[k] > count - size + k) {
            if (k == 0)
                return false;
            ++chosen[--k];
            continue;
        }
        held[k + 1] = held[k] | masks[chosen[k]];
        if (members(held[k + 1]) > size) {
            ++chosen[k];
            continue;
        }
        if (k + 1 == size) {
            if (visit(static_cast<const int*>(chosen)))
                return true;
            ++chosen[k];
            continue;
        }
        chosen[k + 1] = chosen[k] + 1;
        ++k;
    }
}
