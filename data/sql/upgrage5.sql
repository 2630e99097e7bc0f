-- Step 5 of the upgrade: declarations gain what sending and the receipts record; empty values become null.

alter table [frm] add [sigform] xml null;

alter table [frm] add [sentdate] datetime2(0) null;

alter table [frm] add [refid] nvarchar(32) null;

alter table [frm] add [recvdate] datetime2(0) null;

alter table [frm] add [upo] xml null;

alter table [frm] add [mfstatus] int null;

alter table [frm] add [mfstatinfo] nvarchar(max) null;

alter table [frm] alter column [data] datetime2(0) not null;

update [frm] set [formmf] = null where [formmf] = N'';

update [frm] set [firid] = null where [firid] = 0;

if object_id(N'[kra]', N'U') is not null
    update [kra] set [ue] = null where [ue] = N'';
