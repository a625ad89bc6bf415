// Walks the ways of choosing a few of a handful of items, for the finders of
// subsets and fish.
#pragma once

// Calls visit(chosen) with every choice of `size` (at most 4) of the items
// 0 ... count-1, each as increasing indices in increasing order, until visit
// answers true; answers whether it did. A choice whose items hold more than
// `size` members between them (masks[i] is item i's, members(mask) counts
// them) is passed over, and as members only add up, so is every choice that
// starts with the same items.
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
