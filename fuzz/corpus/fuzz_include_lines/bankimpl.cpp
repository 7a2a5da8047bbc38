//---------------------------------------------------------------------------
#include <vcl.h>
#pragma hdrstop

#include "Bank_TLB.h"
#include "BankImpl.h"
//---------------------------------------------------------------------------
#pragma package(smart_init)
