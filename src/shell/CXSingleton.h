// Base of the classes that exist at most once; the instance is reached through ms_pSingleton.
#pragma once

// The constructor of every derived class T stores `this` into ms_pSingleton as its first act
// (the base cannot: during its own constructor the object is not yet a T).
template <typename T> class CXSingleton {
public:
    // Null while no instance exists. A creator deletes the old instance before making a new one.
    inline static T* ms_pSingleton = nullptr;

    CXSingleton() = default;
    // Cleared whatever it points to: only one instance is alive at a time.
    virtual ~CXSingleton() { ms_pSingleton = nullptr; }

    CXSingleton(const CXSingleton&) = delete;
    CXSingleton& operator=(const CXSingleton&) = delete;
};

// Deletes the live instance of T, when there is one (its destructor clears the pointer).
template <typename T> void DeleteSingleton() {
    if (CXSingleton<T>::ms_pSingleton) delete CXSingleton<T>::ms_pSingleton;
}

// Deletes the old instance of T, if any, then makes a new one (its constructor registers it).
template <typename T> T* MakeSingleton() {
    DeleteSingleton<T>();
    return new T();
}
