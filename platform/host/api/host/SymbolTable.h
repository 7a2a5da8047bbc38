#pragma once
// The personality's symbol tables: symbols keyed by a file name, every spelling of one file
// (folded, any letter case) one key.
#include <map>
#include <memory>

#include "rtl/Classes.h"
#include "rtl/Files.h"

class TBaseSymbol : public TObject {
public:
    virtual const String& Name() const = 0;
};

template <class T>
class TSymbolTable : public std::map<String, std::unique_ptr<T>> {
public:
    T* Find(const String& name) const
    {
        auto it = this->find(FileNameKey(name));
        return it == this->end() ? nullptr : it->second.get();
    }
    // The symbol's slot of that name (empty when there is none yet).
    std::unique_ptr<T>& Slot(const String& name) { return (*this)[FileNameKey(name)]; }
    void Remove(const String& name) { this->erase(FileNameKey(name)); }
};
