// The objects of the scene being played and their object list file.
#pragma once

class ItemListType {
 public:
};
