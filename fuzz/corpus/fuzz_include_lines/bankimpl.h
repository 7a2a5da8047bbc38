#ifndef BankImplH
#define BankImplH
#include "Kasse_TLB.h"
  #include "Bank_TLB.h"
#include "Bank_TLB.h" // twice
#include "Bank_TLB.h"
#endif
